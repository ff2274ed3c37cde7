#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// From the fifth win on, asks for a rating on the way home, unless that was ever asked before.
class TaskRate final : public BasicTaskCreator<TaskRate> {
 public:
  TaskRate() : BasicTaskCreator(Halvo::eTaskID::Rate, "Rate", /*minLevel=*/6) {}

  bool hasBackToHomeNotificationUI() override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
};

}  // namespace patience
