#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task scheduler.
class TasksMgr final : public Halvo::TMonoSingleton<TasksMgr> {
 public:
  void OnApplicationPauseManagerByGame(bool) {}
  void OnLevelUp() {}
  void ShowAppLaunchNotification() {}
  void StopShowAppLaunchNotification() {}
  void ShowRemainingAppLaunchNotifications(Action callback) { CallOnce(callback); }
  void ShowBackToHomeNotification(Action callback) { CallOnce(callback); }
};

}  // namespace patience
