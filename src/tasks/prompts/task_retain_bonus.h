#pragma once

#include "tasks/basic_task.h"

namespace patience {

struct VoReward;

/// At launch, shows the wheel or the chests that the server holds for the player. It waits for the
/// server's answer, for the whole run if none comes.
class TaskRetainBonus final : public BasicTaskCreator<TaskRetainBonus> {
 public:
  TaskRetainBonus();

  void OnStart() override;
  bool hasAppLaunchNotificationUI() override;
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;

 private:
  void OnRewardData(const VoReward& reward);
};

}  // namespace patience
