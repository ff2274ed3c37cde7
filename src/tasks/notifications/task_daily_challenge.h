#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task.
class TaskDailyChallenge final : public Halvo::TSingleton<TaskDailyChallenge> {
 public:
  void RefreshNotification() {}
};

}  // namespace patience
