/*
 * A node owns its children and components, and m_parent points back up without owning. Moves take
 * a node out with Detach and put it into a new place in the same call. SetActive and SetParent
 * pass changes of activity to SyncSubtree, which brings the components' running state into line.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace patience {

Node& Node::AddChild(std::string childName) {
  Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.m_parent = this;
  return child;
}

// A node directly below the graph's own root counts as a root, so it answers null although
// m_parent is set.
Node* Node::Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = siblings.begin() + SiblingIndex();
  // Moved out first, since erasing a filled slot would destroy the node with all below it.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  return self;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  if (!parent) parent = &SceneGraph::Current().Root();
  if (!IsAlive() || !parent->IsAlive()) ThrowDeadReference();
  // IsWithin counts a node as within itself, so this also refuses the node as its own parent. A
  // cycle would own itself, cut off from the root.
  if (parent->IsWithin(*this)) throw std::logic_error("a node cannot go below itself: " + name);
  if (parent == m_parent) return;

  // Read before the move, because both depend on the old parent.
  const bool wasActive = IsActive();
  const Vec2 position = Position();
  if (keepWorldPlacement) {
    const Vec2 parentScale = parent->WorldScale();
    // World scale is a product down the tree. A scale of 1 moved from a parent at 2 to one at 4
    // becomes 0.5; a zero in the new parent skips the division.
    if (parentScale.x != 0 && parentScale.y != 0) scale *= m_parent->WorldScale() / parentScale;
    rotation = WorldRotation() - parent->WorldRotation();
  }
  parent->m_children.push_back(Detach());
  m_parent = parent;
  // SetPosition converts through m_parent, so it must follow the change of parent.
  if (keepWorldPlacement) SetPosition(position);
  if (IsActive() != wasActive) SyncSubtree();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : m_children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  // All direct children are tried first, so one of them wins over a deeper match in an earlier
  // branch.
  Node* found = FindChild(descendantName);
  for (size_t i = 0; !found && i < m_children.size(); ++i) {
    found = m_children[i]->FindDescendant(descendantName);
  }
  return found;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  Node* parent = m_parent;
  auto self = Detach();
  // Detach has already lowered ChildCount, so the index counts places among the others: of four
  // children, 3 or more means last.
  parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
  m_parent = parent;
}

void Node::SetActive(bool active) {
  if (std::exchange(m_activeSelf, active) == active) return;
  // Below an inactive parent the subtree stays inactive either way, so there is nothing to sync.
  if (m_parent && m_parent->IsActive()) SyncSubtree();
}

void Node::SyncSubtree() {
  const auto components = ComponentsInSubtree();
  // Needed for disabled components too: they may have routines, but SyncRunning sees no change in
  // them.
  if (!IsActive()) std::ranges::for_each(components, &Component::StopRoutines);
  std::ranges::for_each(components, &Component::SyncRunning);
}

void Node::Destroy() {
  if (!std::exchange(m_doomed, true)) SceneGraph::Current().DestroyLater(*this);
}

void Node::DestroyAfter(float seconds) {
  Scheduler::Current().Post(*this, seconds, {}, [this] { Destroy(); }, {});
}

void Node::DestroyNow() { SceneGraph::Current().DestroyNow({this}); }

Node& Node::Copy(Node& parent) const {
  return Instantiate(
      [this](Node& under) -> Node& {
        CopyMap copies;
        Node& copy = CopyInto(under, copies);
        // Waits until the whole subtree is copied, as a handle may point to something copied later
        // than its holder.
        for (Component* component : copy.ComponentsInSubtree()) component->OnCopied(copies);
        return copy;
      },
      parent);
}

Node& Node::CopyInto(Node& parent, CopyMap& copies) const {
  const auto children = Children();  // taken first: the copy may go below the original
  Node& copy = parent.AddChild(name);
  // The same list serves both sides of the assignment; a new field is copied only if it is added
  // here. A copy starts neither doomed nor persistent.
  const auto looks = [](auto& n) {
    return std::tie(n.layer, n.anchorMin, n.anchorMax, n.pivot, n.anchoredPosition, n.sizeDelta,
                    n.scale, n.rotation, n.rotationY, n.rotationX, n.opacity, n.ignoreLayout,
                    n.m_activeSelf);
  };
  looks(copy) = looks(*this);
  copies.m_copies[this] = &copy;
  for (const auto& component : m_components) {
    if (auto duplicate = component->Duplicate()) {
      // A component without a duplicate gets no entry, so Redirect leaves handles to it on the
      // original.
      copies.m_copies[component.get()] = &copy.Attach(std::move(duplicate));
    }
  }
  for (const Node* child : children) child->CopyInto(copy, copies);
  return copy;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *m_components.emplace_back(std::move(component));
  // Must precede Create, since OnCreate may already use node().
  added.m_node = this;
  SceneGraph::Current().Create(added);
  return added;
}

std::vector<Component*> Node::ComponentsInSubtree() const {
  std::vector<Component*> components;
  CollectComponents(components);
  return components;
}

void Node::CollectComponents(std::vector<Component*>& into) const {
  // A node's own components come before those below it, which gives queries and syncing their tree
  // order.
  for (const auto& component : m_components) into.push_back(component.get());
  for (const auto& child : m_children) child->CollectComponents(into);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Undoes OffsetMin and OffsetMax: offsets 10 and 30 with a pivot of 0.5 give size 20 and
  // position 20.
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

Affine Node::LocalToParent(const Rect& parent) const {
  Vec2 stretch = scale;
  // 60 degrees halves the width; past 90 the cosine is negative and mirrors it.
  if (rotationY != 0) stretch.x *= std::cos(Radians(rotationY));
  if (rotationX != 0) stretch.y *= std::cos(Radians(rotationX));
  const Vec2 origin = AnchorPoint(parent) + anchoredPosition;
  if (rotation == 0) return {{stretch.x, 0}, {0, stretch.y}, origin};
  const float cosine = std::cos(Radians(rotation));
  const float sine = std::sin(Radians(rotation));
  // The first two parts are the images of the local axes: at 90 degrees, x points up and y points
  // left.
  return {Vec2{cosine, sine} * stretch.x, Vec2{-sine, cosine} * stretch.y, origin};
}

Affine Node::LocalToWorld() const { return ParentToWorld() * LocalToParent(ParentRect()); }

void Node::Layout() {
  for (const auto& component : m_components) {
    // Asks Enabled, not IsRunning, because a template is laid out before its enable steps, when
    // none of its components runs yet.
    if (component->Enabled()) component->OnLayout();
  }
}

Node& Instantiate(const Prefab& prefab, Node& parent) {
  return SceneGraph::Current().Build(prefab, parent);
}

Node& Instantiate(const Prefab& prefab) {
  return Instantiate(prefab, SceneGraph::Current().Root());
}

}  // namespace patience
