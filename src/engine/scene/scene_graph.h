#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace patience {

/// Owns the tree and runs its components' life cycle. The engine's own; the game uses `Scene`.
class SceneGraph {
 public:
  static SceneGraph& Current();

  /// The unnamed node above all roots.
  Node& Root() { return m_root; }

  Node& Build(const Prefab& prefab, Node& parent);
  /// Runs the creation step now or, inside a template, when the template is complete.
  void Create(Component& component);
  void AwaitFirstFrame(Component& component) { m_awaitingFirstFrame.push_back(component); }
  void DestroyLater(Node& node) { m_doomedNodes.push_back(node); }
  void DestroyLater(Component& component) { m_doomedComponents.push_back(component); }
  /// Runs all disable steps, then all destroy steps; until then all of `nodes` can be used.
  void DestroyNow(const std::vector<Node*>& nodes);
  void DestroyRoots(bool persistentToo);

  /// Runs the pending destroy steps, then the pending first-frame steps, until none is left.
  void Settle();
  void RunFrameSteps();
  void RunLateFrameSteps();
  void RunLayoutSteps();
  void RunOverlaySteps(DebugOverlay& overlay);
  void NotifyPause(bool paused);
  void NotifyQuit();
  /// Frees what was destroyed. Only between frames, when no step is on the stack.
  void FreeDestroyed();

 private:
  void EndComponents(const std::vector<Component*>& components);
  void Remove(Component& component);
  void Bury(Node& node);
  void RunFirstFrame(Component& component);
  template <class Fn>
  void RunStep(Component::Step step, Fn run);

  Node m_root{""};
  bool m_building = false;
  std::vector<Ref<Component>> m_awaitingCreation;
  std::vector<Ref<Component>> m_awaitingFirstFrame;
  std::vector<Ref<Component>> m_doomedComponents;
  std::vector<Ref<Node>> m_doomedNodes;
  std::array<std::vector<Ref<Component>>, Component::kStepCount> m_steps;
  std::vector<std::unique_ptr<Object>> m_destroyed;
};

}  // namespace patience
