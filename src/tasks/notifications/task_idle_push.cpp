/*
 * Schedules one reminder when the player leaves and withdraws it on return. UpdatePush counts
 * departures and schedules once there are two; CancelPush judges from the stored times how the
 * player came back and sets the count for the next round. Both work on the same saved settings, so
 * the cycle goes on after a restart.
 */
#include "tasks/notifications/task_idle_push.h"

#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"
#include "tasks/notifications/reminders.h"
#include "tasks/notifications/vo_push.h"

namespace patience {
namespace {

constexpr std::chrono::seconds kReminderDelay{180};
constexpr int kDeparturesForAReminder = 2;
constexpr int kSameDepartureSeconds = 2;
constexpr int kLongAbsenceSeconds = 6 * 3600;
constexpr int kEarliestMinute = 8 * 60;
constexpr int kLatestMinute = 20 * 60;

constexpr int kLastVersionWithOldCount = 3'99'99;
constexpr int kLastVersionWithOldId = 4'99'99;

}  // namespace

void TaskIdlePush::OnStart() {
  // Must come before CancelPush, which marks the reminder as handled; asked afterwards, HasFired
  // would always say no.
  CheckRetain();
  CancelPush();
}

void TaskIdlePush::OnEnterForeground() {
  if (!WnJni::IsPausedByApp()) OnStart();
}

void TaskIdlePush::OnEnterBackground() {
  if (!WnJni::IsPausedByApp()) UpdatePush();
}

void TaskIdlePush::OnRefreshPush() {
  // Only cancels: a switch turned on takes effect at the next departure.
  if (!reminders::CommonAllowed()) reminders::Cancel(pushId);
}

void TaskIdlePush::OnVersionUpgrade(const std::string& oldVersion) {
  const int old = TasksMgr::ConvertVersionStringToNumber(oldVersion);
  if (old <= kLastVersionWithOldCount) set_pauseTimes(1);
  if (old <= kLastVersionWithOldId) reminders::Cancel(obsoletePushId);
}

DateTime TaskIdlePush::ConvertToSafeDateTime(const DateTime& time) {
  const int minute = time.Hour() * 60 + time.Minute();
  const DateTime morning = time.Date().AddSeconds(kEarliestMinute * 60);
  if (minute < kEarliestMinute) return morning;
  // 07:59 becomes 08:00 the same day, 20:00 stays, and 20:01 becomes 08:00 the next day.
  return minute > kLatestMinute ? morning.AddDays(1) : time;
}

void TaskIdlePush::UpdatePush() {
  if (!VoPush::S().GetSystemPushIsOpen() || !reminders::CommonAllowed()) return;
  const std::int64_t now = Utils::GetSystemTimeTicks();
  // Going to the background and quitting right after count as one departure.
  if (now - m_timestampPause() < kSameDepartureSeconds) return;
  set_m_timestampPause(TruncateToInt(now));
  // The count starts at 1, so the very first departure already makes 2 and brings a reminder.
  set_pauseTimes(SaturatingAdd(pauseTimes(), 1));
  if (pauseTimes() < kDeparturesForAReminder) return;

  const DateTime soon = DateTime::LocalAt(Instant(std::chrono::seconds(now) + kReminderDelay));
  const auto fireTime = TruncateToInt64(Utils::ConvertToUnixTimestamp(ConvertToSafeDateTime(soon)));
  set_m_pushAppearTime(TruncateToInt(fireTime));
  reminders::Schedule(pushId, GetPushStr(), fireTime, TruncateToInt(fireTime - now));
}

void TaskIdlePush::CancelPush() {
  reminders::Cancel(pushId);
  const std::int64_t now = Utils::GetSystemTimeTicks();
  const std::int64_t away = now - m_timestampPause();
  if (away < kSameDepartureSeconds) return;

  const bool pending = m_pushAppearTime() != 0;
  const std::int64_t sinceReminder = now - m_pushAppearTime();
  // Six hours are measured from the reminder if one is noted, otherwise from the departure. A
  // departure time of 0 means that none was ever counted.
  const bool longGone = pending ? sinceReminder >= kLongAbsenceSeconds
                                : m_timestampPause() != 0 && away >= kLongAbsenceSeconds;
  // A return up to one second before the noted time still counts as an answer.
  const bool answered = pending && sinceReminder >= -1 && pauseTimes() > 1;
  if (!longGone && !answered) return;
  // After 0 the next departure only makes 1 and stays silent; after 1 it makes 2 and reminds
  // again.
  set_pauseTimes(longGone ? 1 : 0);
  set_m_pushAppearTime(0);
  set_pushIndex(SaturatingAdd(pushIndex(), 1));
}

void TaskIdlePush::CheckRetain() { reminders::HasFired(pushId, TsSta::NoticeType::Wakeup); }

std::string TaskIdlePush::GetPushStr() {
  // The index grows by one per finished round; past the last text, at 5, it starts over.
  if (pushIndex() < 0 || pushIndex() >= std::ssize(kPushStrs)) set_pushIndex(0);
  return reminders::TextOf(kPushStrs[pushIndex()]);
}

}  // namespace patience
