/*
 * SyncRunning compares what a component's state calls for with m_running and runs a handler only
 * on a change, so calling it again does no harm. Timed calls and routines go to the scheduler with
 * this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace patience {

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  SyncRunning();
}

void Component::SyncRunning() {
  const bool shouldRun = m_created && !m_ending && m_enabled && m_node->IsActive();
  if (shouldRun == m_running) return;
  // Set before the handler runs, so that a handler which calls SetEnabled compares against the new
  // state.
  m_running = shouldRun;
  if (m_running && !m_started) SceneGraph::Current().AwaitFirstFrame(*this);
  Protect([this] { m_running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() { SceneGraph::Current().DestroyLater(*this); }

Task Component::Run(Routine routine) {
  m_hasRoutines = true;
  return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag spares the scheduler a call for components without routines, which counts when a
  // whole subtree is deactivated.
  if (std::exchange(m_hasRoutines, false)) Scheduler::Current().StopRoutines(*this);
}

Task Component::After(float seconds, Action call, std::string name) {
  return Scheduler::Current().Post(*this, seconds, {}, std::move(call), std::move(name));
}

Task Component::Every(float first, float interval, Action call, std::string name) {
  return Scheduler::Current().Post(*this, first, interval, std::move(call), std::move(name));
}

void Component::CancelCalls(std::string_view name) {
  for (Task& call : Scheduler::Current().CallsOf(*this, name)) call.Cancel();
}

void Component::CancelCalls() {
  for (Task& call : Scheduler::Current().CallsOf(*this, {})) call.Cancel();
}

bool Component::IsCallPending(std::string_view name) const {
  return !Scheduler::Current().CallsOf(*this, name).empty();
}

}  // namespace patience
