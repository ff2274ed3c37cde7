#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// In the newer flow, invites a player with a few wins to try two suits, and afterwards asks
/// whether to stay with them. `GuideSuitDialog` moves the step on.
class TaskGuideSuit final : public BasicTaskCreator<TaskGuideSuit> {
 public:
  /// The stored values of `step`.
  enum Step { kFinished = -1, kOffer, kOnTrial, kClosingNote };

  TaskGuideSuit() : BasicTaskCreator(Halvo::eTaskID::GuideSuit, "GuideSuit", /*minLevel=*/0) {}

  bool hasAppLaunchNotificationUI() override { return IsDue(); }
  bool hasBackToHomeNotificationUI() override { return IsDue(); }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
  void OnVersionUpgrade(const std::string& oldVersion) override;

  int step() const { return GetSettingInt("Step", kOffer); }
  void set_step(int value) { SetSettingInt("Step", value); }

 private:
  bool IsDue() const;
};

}  // namespace patience
