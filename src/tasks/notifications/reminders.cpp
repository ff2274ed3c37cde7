/*
 * Schedules, cancels and checks local notifications for the tasks, one at a time or as a series.
 * Each change goes both to the host, through WnJni, and to VoPush's record, under the same id.
 * HasFired later reads that record, so a change made on one side alone would give wrong answers.
 */
#include "tasks/notifications/reminders.h"

#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"
#include "tasks/notifications/vo_push.h"

namespace patience::reminders {

bool CommonAllowed() { return VoPush::S().basePushIsOpen() && VoPush::S().commonPushIsOpen(); }

bool RewardAllowed() { return VoPush::S().basePushIsOpen() && VoPush::S().rewardPushIsOpen(); }

std::string TextOf(std::string_view term) { return VoPush::FormatPushStr(Tr(term)); }

DateTime TodayAt(int hour, int minute) {
  return DateTime::Today().AddSeconds((hour * 60 + minute) * 60);
}

void Schedule(int id, std::string_view text, std::int64_t fireTime, int delay) {
  VoPush::S().SetAwakenPushTime(id, fireTime);
  WnJni::SetNotification(text, "", delay, id);
}

void Schedule(int id, std::string_view text, const DateTime& fireTime) {
  // Both sides are instants, so a clock change before the reminder is already counted in the
  // delay.
  const std::chrono::duration<double> delay = fireTime.ToInstant() - Time::Wall();
  Schedule(id, text, Utils::ConvertToUnixTimestamp(fireTime), TruncateToInt(delay.count()));
}

void Cancel(int id) {
  WnJni::CancelNotification(id);
  VoPush::S().CancelAwakenPush(id);
}

bool HasFired(int id, TsSta::NoticeType type) {
  return VoPush::S().CheckRetain(id, type, Utils::GetSystemTimeTicks());
}

void Series::Schedule(const DateTime& first, int firstTextIndex) const {
  for (int i = 0; i < length; ++i) {
    const auto term = fmt::format("{}{}", termStem, TextIndexAfter(firstTextIndex, i) + 1);
    reminders::Schedule(firstId + i, TextOf(term), first.AddDays(i * daysApart));
  }
}

void Series::Cancel() const {
  for (int i = 0; i < length; ++i) reminders::Cancel(firstId + i);
}

int Series::CountFired() const {
  int fired = 0;
  // Each id is asked, without stopping at the first hit, because asking is also what reports a
  // fired one and marks it handled.
  for (int i = 0; i < length; ++i) fired += HasFired(firstId + i, type);
  return fired;
}

int Series::TextIndexAfter(int textIndex, int steps) const {
  // A negative stored index counts as 0. With length 4, index 3 and 2 steps, (3 + 2) % 4 gives 1,
  // and Schedule then uses term 2.
  return (std::max(textIndex, 0) % length + steps) % length;
}

}  // namespace patience::reminders
