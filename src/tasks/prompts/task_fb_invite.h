#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// The invitation to share the game as a home prompt, which is never due.
class TaskFBInvite final : public BasicTaskCreator<TaskFBInvite> {
 public:
  TaskFBInvite() : BasicTaskCreator(Halvo::eTaskID::FBInvite, "FBInvite", /*minLevel=*/6) {}

  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
};

}  // namespace patience
