/*
 * Cancels two reminder ids when the player upgrades from a version numbered up to 49999, and does
 * nothing for later ones.
 */
#include "tasks/notifications/task_daily_challenge.h"

#include "services/bridge/wn_jni.h"

namespace patience {

void TaskDailyChallenge::OnVersionUpgrade(const std::string& oldVersion) {
  constexpr int kLastVersionWithReminder = 4'99'99;
  constexpr int kOldestPushId = 1002;
  if (TasksMgr::ConvertVersionStringToNumber(oldVersion) > kLastVersionWithReminder) return;
  WnJni::CancelNotification(kOldestPushId);
  WnJni::CancelNotification(pushId);
}

}  // namespace patience
