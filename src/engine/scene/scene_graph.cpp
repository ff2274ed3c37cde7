/*
 * Takes components through creation, first frame, repeated steps and destruction. Build gathers
 * the components made inside a prefab and creates them once the tree is complete. Settle carries
 * out the requested destruction and then the first frames, which enter components in the step
 * lists that RunStep walks. Destroyed objects stay in m_destroyed until FreeDestroyed, so a step
 * still on the stack can finish with them.
 */
#include "engine/scene/scene_graph.h"

#include "engine/core/console.h"

namespace patience {
namespace {

RunStatic<SceneGraph> g_graph;

}  // namespace

SceneGraph& SceneGraph::Current() { return *g_graph; }

Node& SceneGraph::Build(const Prefab& prefab, Node& parent) {
  // A prefab built inside another joins the outer build: its components wait in the same list
  // until the outermost call ends.
  if (m_building) return prefab(parent);

  m_building = true;
  Node* root = nullptr;
  try {
    root = &prefab(parent);
  } catch (...) {
    m_building = false;
    // The components of a failed build must not be created along with those of the next one.
    m_awaitingCreation.clear();
    throw;
  }
  m_building = false;

  // Taken out of the member first, because the steps below may build further prefabs, which fill
  // the list again.
  const auto components = std::exchange(m_awaitingCreation, {});
  for (const auto& component : components) {
    // All enabled components are laid out before the first OnCreate runs.
    if (component && component->Enabled()) Protect([&] { component->OnLayout(); });
  }
  for (const auto& component : components) {
    if (component) Create(*component);
  }
  return *root;
}

void SceneGraph::Create(Component& component) {
  if (m_building) return m_awaitingCreation.push_back(component);
  Protect([&] { component.OnCreate(); });
  component.m_created = true;
  component.SyncRunning();
}

void SceneGraph::EndComponents(const std::vector<Component*>& components) {
  std::vector<Component*> ending;
  for (Component* component : components) {
    // The exchange lets a component through once, so one reached by two destroy requests gets its
    // end steps a single time.
    if (!std::exchange(component->m_ending, true)) ending.push_back(component);
  }
  std::ranges::for_each(ending, &Component::SyncRunning);
  for (Component* component : ending) {
    if (component->m_created) Protect([&] { component->OnDestroy(); });
  }
}

void SceneGraph::DestroyNow(const std::vector<Node*>& nodes) {
  std::vector<Component*> components;
  for (Node* node : nodes) {
    node->m_doomed = true;
    node->CollectComponents(components);
  }
  EndComponents(components);
  for (Node* node : nodes) {
    // The list may hold a node and its descendant. Burying the upper one marks the lower one gone,
    // and it must not be detached again.
    if (!node->IsAlive()) continue;
    Bury(*node);
    m_destroyed.push_back(node->Detach());
  }
}

// Marks the subtree gone without running any steps. This also silences a component added during
// the end steps, which came too late to be collected.
void SceneGraph::Bury(Node& node) {
  node.MarkGone();
  for (const auto& component : node.m_components) {
    component->m_ending = true;
    component->m_running = false;
    component->MarkGone();
  }
  for (const auto& child : node.m_children) Bury(*child);
}

void SceneGraph::Remove(Component& component) {
  EndComponents({&component});
  component.MarkGone();
  auto& siblings = component.node().m_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership moves out before the slot is erased, so the component's memory lasts until
  // FreeDestroyed.
  m_destroyed.push_back(std::move(*place));
  siblings.erase(place);
}

void SceneGraph::DestroyRoots(bool persistentToo) {
  auto roots = m_root.Children();
  std::erase_if(roots, [&](const Node* root) { return root->m_persistent && !persistentToo; });
  DestroyNow(roots);
}

void SceneGraph::Settle() {
  while (!m_doomedComponents.empty() || !m_doomedNodes.empty() || !m_awaitingFirstFrame.empty()) {
    for (const auto& component : std::exchange(m_doomedComponents, {})) {
      if (component) Remove(*component);
    }
    for (const auto& node : std::exchange(m_doomedNodes, {})) {
      if (node) DestroyNow({node.Get()});
    }
    // Destroy steps can doom more objects. Those go first, so that no first frame runs for
    // something already due to be destroyed.
    if (!m_doomedComponents.empty() || !m_doomedNodes.empty()) continue;
    for (const auto& component : std::exchange(m_awaitingFirstFrame, {})) {
      if (component) RunFirstFrame(*component);
    }
  }
}

void SceneGraph::RunFirstFrame(Component& component) {
  // The m_started test keeps a component that was queued twice from entering the step lists twice.
  if (!component.m_running || component.m_started || component.node().IsDoomed()) return;
  component.m_started = true;
  for (auto& step : m_steps) {
    // A step that does not run, as the overlay's while nothing is drawn, still lets the gone go.
    if (step.size() == step.capacity())
      std::erase_if(step, [](const auto& handle) { return !handle; });
    step.push_back(component);
  }
  Protect([&] { component.OnFirstFrame(); });
}

template <class Fn>
void SceneGraph::RunStep(Component::Step step, Fn run) {
  // Only a settle adds to the list, and no step settles.
  auto& components = m_steps[step];
  for (const auto& handle : components) {
    Component* component = handle.Get();
    // A component that is not running is skipped but stays listed, so it takes part again once
    // m_running is set.
    if (component && component->m_running) Protect([&] { run(*component); });
  }
  std::erase_if(components, [&](auto& handle) { return !handle || handle->m_idleSteps[step]; });
}

void SceneGraph::RunFrameSteps() {
  RunStep(Component::kFrame, [](Component& component) { component.OnFrame(); });
}

void SceneGraph::RunLateFrameSteps() {
  RunStep(Component::kLateFrame, [](Component& component) { component.OnLateFrame(); });
}

void SceneGraph::RunLayoutSteps() {
  RunStep(Component::kLayout, [](Component& component) { component.OnLayout(); });
}

void SceneGraph::RunOverlaySteps(DebugOverlay& overlay) {
  RunStep(Component::kOverlay, [&](Component& component) { component.OnOverlay(overlay); });
}

void SceneGraph::NotifyPause(bool paused) {
  for (Component* component : m_root.ComponentsInSubtree()) {
    if (component->m_running) Protect([&] { component->OnPause(paused); });
  }
}

void SceneGraph::NotifyQuit() {
  for (Component* component : m_root.ComponentsInSubtree()) {
    // Asks for m_created where NotifyPause asks for m_running, so disabled components hear of the
    // quit too.
    if (component->m_created && !component->m_ending) Protect([&] { component->OnQuit(); });
  }
}

void SceneGraph::FreeDestroyed() { m_destroyed.clear(); }

}  // namespace patience
