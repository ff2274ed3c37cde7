#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace patience {

struct TaskState {
  Ref<const Object> owner;
  bool ended = false;
  long suspendedInFrame = 0;

  // A routine:
  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;
  std::function<bool()> waitIsOver;

  // A delayed call:
  std::string name;
  Action call;
  double due = 0;
  std::optional<float> interval;

  bool IsPending() const { return !ended && owner; }
};

/// Runs the routines and delayed calls of all components, each kind in the order started.
class Scheduler {
 public:
  static Scheduler& Current();

  Task Start(const Object& owner, Routine routine);
  Task Post(const Object& owner, float delay, std::optional<float> interval, Action call,
            std::string name);

  void StopRoutines(const Object& owner);
  /// The owner's pending calls of that name, or all of them.
  std::vector<Task> CallsOf(const Object& owner, std::optional<std::string_view> name) const;

  void Update();

 private:
  static void Resume(TaskState& task);

  std::vector<std::shared_ptr<TaskState>> m_routines;
  std::vector<std::shared_ptr<TaskState>> m_calls;
};

}  // namespace patience
