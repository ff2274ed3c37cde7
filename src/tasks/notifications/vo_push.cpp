/*
 * Stores the notification switches and, for each notification id, a status and a fire time in
 * Prefs. Scheduling writes both and cancelling marks the id handled. CheckRetain later compares
 * the stored time with the present, and reports a notification that is due and not yet handled.
 * The tasks reach these records through the reminders functions.
 */
#include "tasks/notifications/vo_push.h"

#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

constexpr std::string_view kBaseSwitch = "BashPushOpen";  // so spelled in stored data
constexpr std::string_view kRewardSwitch = "RewardPushOpen";
constexpr std::string_view kCommonSwitch = "CommonPushOpen";

constexpr int kScheduled = 0;
constexpr int kHandled = 1;
constexpr double kAnswerWithinSeconds = 3600;

// Settings already saved are found under these exact keys, so changing a prefix or name would
// reset them to their defaults.
std::string SwitchKey(std::string_view name) { return fmt::format("VoPush_{}", name); }
std::string StatusKey(int pushId) { return fmt::format("{}{}", VoPush::kAwakenStatus, pushId); }
std::string TimeKey(int pushId) { return fmt::format("{}{}", VoPush::kAwakenPushTime, pushId); }

}  // namespace

bool VoPush::basePushIsOpen() const { return GetSettingBool(kBaseSwitch, true); }

void VoPush::set_basePushIsOpen(bool value) { SetSettingBool(kBaseSwitch, value); }

bool VoPush::rewardPushIsOpen() const { return GetSettingBool(kRewardSwitch, true); }

void VoPush::set_rewardPushIsOpen(bool value) { SetSettingBool(kRewardSwitch, value); }

bool VoPush::commonPushIsOpen() const { return GetSettingBool(kCommonSwitch, true); }

void VoPush::set_commonPushIsOpen(bool value) { SetSettingBool(kCommonSwitch, value); }

bool VoPush::GetSettingBool(std::string_view key, bool defaultValue) const {
  return Prefs().GetInt(SwitchKey(key), defaultValue) == 1;
}

void VoPush::SetSettingBool(std::string_view key, bool value, bool /*backup*/) {
  Prefs().SetInt(SwitchKey(key), value);
  Prefs().Save();
}

void VoPush::RefreshNotification() { TasksMgr::S().OnRefreshPush(); }

void VoPush::DoNotificationAuthorization() {
  // Set before asking, so that TaskIdlePush doesn't take a pause caused by the prompt for a
  // departure.
  WnJni::SetIsPausedByApp(true);
  WnJni::DoNotificationAuthorization();
}

void VoPush::SetAwakenPushTime(int pushId, double pushTimeUnix) {
  Prefs().SetInt(StatusKey(pushId), kScheduled);
  Prefs().SetString(TimeKey(pushId), fmt::to_string(pushTimeUnix));
  Prefs().Save();
}

void VoPush::CancelAwakenPush(int pushId) {
  // The old time stays stored, but CheckRetain stops at this status and never reads it.
  Prefs().SetInt(StatusKey(pushId), kHandled);
  Prefs().Save();
}

bool VoPush::CheckRetain(int pushId, TsSta::NoticeType type, double nowUnix) {
  if (nowUnix < 1) nowUnix = Utils::GetSystemTimeTicks();
  if (Prefs().GetInt(StatusKey(pushId), kScheduled) != kScheduled) return false;
  const auto fireTime = ParseDouble(Prefs().GetString(TimeKey(pushId)));
  // A notification still ahead keeps its status, so a later call can find it fired.
  if (!fireTime || *fireTime >= nowUnix) return false;
  // Marked handled whether or not the player came in time, so it is reported once until scheduled
  // again.
  Prefs().SetInt(StatusKey(pushId), kHandled);
  // A return that came too late is reported with 0 as its time.
  TsSta::ClientPushAwoke(type, *fireTime, IsRetain(nowUnix, *fireTime) ? nowUnix : 0);
  return true;
}

bool VoPush::IsRetain(double nowstamp, double timestamp) {
  // Both ends are excluded: for a notification at 1000, a return at 1001 or 4599 counts, one at
  // 4600 doesn't.
  return timestamp < nowstamp && nowstamp < timestamp + kAnswerWithinSeconds;
}

std::string VoPush::FormatPushStr(std::string oldStr) {
  return ReplaceAll(std::move(oldStr), "#BundleName#", Tr("BundleDisplayName"));
}

}  // namespace patience
