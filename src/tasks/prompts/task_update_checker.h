#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task.
class TaskUpdateChecker final : public Halvo::TSingleton<TaskUpdateChecker> {
 public:
  void CheckUpdate(Action callback) { CallOnce(callback); }
};

}  // namespace patience
