#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// Offers coins at the first launch of a newer version, once, whether they are collected or not.
class TaskUpdateBonus final : public BasicTaskCreator<TaskUpdateBonus> {
 public:
  TaskUpdateBonus();

  void OnVersionUpgrade(const std::string&) override { set_hasUpdateBonus(true); }
  bool hasAppLaunchNotificationUI() override { return hasUpdateBonus(); }
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;

  bool hasUpdateBonus() const { return GetSettingBool("HasUpdateBonus", false); }
  void set_hasUpdateBonus(bool value) { SetSettingBool("HasUpdateBonus", value); }
};

}  // namespace patience
