#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace patience {

class CopyMap;
class DebugOverlay;
class Node;
class Painter;
struct DrawState;

/// A behaviour on a node. The node owns it; `node()` is not yet available in its constructor.
///
/// Its steps, in order: `OnCreate` (inside the call that adds it or instantiates its template,
/// also on an inactive node), `OnEnable`, `OnFirstFrame` (at the next settle at which it is
/// running), `OnFrame` and `OnLateFrame` every frame, `OnDisable`, `OnDestroy`.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

  Node& node() const { return *m_node; }

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active with all above it.
  bool IsRunning() const { return m_running; }

  /// Removes this component alone, at the next settle. `node().Destroy()` removes the node.
  void Destroy();

  /// Starts a routine, which runs up to its first wait before this returns. It ends with the
  /// component, and when the node is deactivated.
  Task Run(Routine routine);
  void StopRoutines();

  /// Calls back after `seconds` of game time, also while disabled or inactive.
  Task After(float seconds, Action call, std::string name = {});
  Task Every(float first, float interval, Action call, std::string name = {});
  void CancelCalls(std::string_view name);
  void CancelCalls();
  bool IsCallPending(std::string_view name) const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// For `Node::Copy`: a copy of this component, or null when copies go without it. `OnCopied`
  /// then runs on the copy, to point its handles at the copied nodes and components.
  virtual std::unique_ptr<Component> Duplicate() const { return nullptr; }
  virtual void OnCopied(const CopyMap& /*copies*/) {}

 private:
  friend class Node;
  friend class SceneGraph;
  friend class Painter;
  friend class SceneWalk;

  enum Step { kFrame, kLateFrame, kLayout, kOverlay, kStepCount };

  // Steps of every frame. Most components have none, so each default takes its component off
  // that step's list.
  virtual void OnFrame() { m_idleSteps.set(kFrame); }
  virtual void OnLateFrame() { m_idleSteps.set(kLateFrame); }
  virtual void OnLayout() { m_idleSteps.set(kLayout); }
  virtual void OnOverlay(DebugOverlay&) { m_idleSteps.set(kOverlay); }

  /// Changes how this node and all below it are drawn and hit.
  virtual void Modify(DrawState&) const {}
  virtual void Paint(Painter&) {}
  /// Asks for the pixels that painting will need, without drawing: the node is not seen now, but
  /// may soon be, as one that lies just outside the view or is wholly transparent.
  virtual void Foresee(Painter&) {}

  /// Runs the enable or disable step if the component's state calls for it.
  void SyncRunning();

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_ending = false;
  bool m_hasRoutines = false;
  std::bitset<kStepCount> m_idleSteps;
};

}  // namespace patience
