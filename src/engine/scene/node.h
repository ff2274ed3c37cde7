#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace patience {

/// An object of the scene's tree: a name, a placed rectangle, components and children.
///
/// The rectangle hangs from two anchors, given as fractions of the parent's rectangle. Its size is
/// the distance between them plus `sizeDelta`, and its pivot lies `anchoredPosition` from them.
/// With the defaults, `anchoredPosition` is simply the position in the parent. Y points up.
class Node final : public Object {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  std::string name;
  int layer = 0;  // the camera draws only some layers; not inherited

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;   // degrees, counter-clockwise
  float rotationY = 0;  // degrees about the vertical axis, drawn as a narrowing
  float rotationX = 0;  // degrees about the horizontal axis, drawn as a flattening
  float opacity = 1;    // of everything drawn here and below
  bool ignoreLayout = false;

  // The tree.
  Node& AddChild(std::string childName = {});
  /// Null for a root.
  Node* Parent() const;
  /// Null makes it a root. It becomes the last child.
  void SetParent(Node* parent, bool keepWorldPlacement);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Node& Child(int index) const { return *m_children.at(index); }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  Node* FindChild(std::string_view childName) const;
  Node* FindDescendant(std::string_view descendantName) const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }

  bool ActiveSelf() const { return m_activeSelf; }
  /// Active itself and with all above it.
  bool IsActive() const { return m_activeSelf && (!m_parent || m_parent->IsActive()); }
  void SetActive(bool active);

  /// Removes the node with all below it: at the next settle, after some game time, or now. Memory
  /// is freed only between frames, so a handler may destroy its own node and carry on.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  /// Whether it, or a node above it, is waiting to be destroyed.
  bool IsDoomed() const { return m_doomed || (m_parent && m_parent->IsDoomed()); }
  /// Lets a root survive scene loads.
  void KeepAcrossScenes() { m_persistent = true; }

  /// A deep copy under `parent`, with the same local placement and with those components that can
  /// be duplicated: all that draw, and any that overrides `Component::Duplicate`.
  Node& Copy(Node& parent) const;

  // Components. Lookups include inactive nodes and disabled components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// For a component that the node's template is known to have; throws when it is not there.
  template <class T>
  T& Require() const {
    T* found = GetInChildren<T>();
    if (!found) ThrowDeadReference();
    return *found;
  }
  /// On this node or, depth first, below it.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) {
      found = m_children[i]->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsInSubtree()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  /// On this node or above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }

  // Placement.
  Vec2 Size() const { return SizeWithin(ParentRect()); }
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  /// The corners' distances from their anchors.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// The pivot's position in the parent's space.
  Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + anchoredPosition; }
  void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(ParentRect()); }
  /// The pivot's position in the world.
  Vec2 Position() const { return ParentToWorld()(LocalPosition()); }
  void SetPosition(Vec2 world) { SetLocalPosition(ParentToWorld().Inverse()(world)); }
  void SetScale(float uniform) { scale = {uniform, uniform}; }
  Vec2 WorldScale() const { return m_parent ? m_parent->WorldScale() * scale : scale; }
  float WorldRotation() const { return m_parent ? m_parent->WorldRotation() + rotation : rotation; }
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld()(local); }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse()(world); }
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

  /// Runs the layout step of this node's components now, not only at the end of the frame.
  void Layout();

 private:
  friend class SceneGraph;
  friend class SceneWalk;
  friend class Painter;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsInSubtree() const;
  void CollectComponents(std::vector<Component*>& into) const;
  void SyncSubtree();
  Node& CopyInto(Node& parent, CopyMap& copies) const;

  Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect{}; }
  Affine ParentToWorld() const { return m_parent ? m_parent->LocalToWorld() : Affine{}; }
  Vec2 SizeWithin(const Rect& parent) const {
    return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
  }
  Rect RectWithin(const Rect& parent) const {
    const Vec2 size = SizeWithin(parent);
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  }
  Vec2 AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  }
  Affine LocalToParent(const Rect& parent) const;

  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<std::unique_ptr<Node>> m_children;
  bool m_activeSelf = true;
  bool m_doomed = false;
  bool m_persistent = false;
};

/// Which copy `Node::Copy` made of which node or component.
class CopyMap {
 public:
  /// Points a handle at the copy of its object; one to anything outside the copy stays.
  template <class... T>
  void Redirect(Ref<T>&... handles) const {
    ((handles = CopyOf(handles.Get())), ...);
  }

 private:
  friend class Node;

  template <class T>
  T* CopyOf(T* original) const {
    const auto found = m_copies.find(original);
    return found == m_copies.end() ? original : static_cast<T*>(found->second);
  }

  std::unordered_map<const Object*, Object*> m_copies;
};

/// A template: builds a subtree under the given parent and answers its root.
using Prefab = std::function<Node&(Node& parent)>;

/// Builds a template, lays it out, and only then runs its components' creation and enable steps,
/// in the order in which they were added.
Node& Instantiate(const Prefab& prefab, Node& parent);
/// The same as a root of the scene.
Node& Instantiate(const Prefab& prefab);

}  // namespace patience
