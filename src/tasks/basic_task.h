#pragma once

#include "tasks/base_task.h"
#include "tasks/tasks_mgr.h"

namespace patience {

/// A task that is built into the game.
class BasicTask : public BaseTask {
 public:
  BasicTask(Halvo::eTaskID id, std::string name, int minLevel = 1) {
    taskId = id;
    taskName = std::move(name);
    taskMinLevel = minLevel;
  }

  Halvo::eTaskType taskType() const override { return Halvo::eTaskType::BasicTask; }
};

/// The base of the task class `T`: `T::S()` is its one object, accepted or not.
template <class T>
class BasicTaskCreator : public BasicTask {
 public:
  using BasicTask::BasicTask;

  static T& S() { return *Ref<T>(TasksMgr::S().GetTaskByType<T>()); }
};

}  // namespace patience
