#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task.
class TaskDailySign final : public Halvo::TSingleton<TaskDailySign> {
 public:
  int GetCurrentSignedDay() { return 1; }
  int GetDailyAwardMultiple() const { return 0; }
};

}  // namespace patience
