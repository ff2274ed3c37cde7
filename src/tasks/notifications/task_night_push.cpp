/*
 * Keeps up to thirty nightly reminders at 19:45 and one at 19:30 about unfinished daily tasks.
 * UpdatePush cancels them all and schedules them anew from the present state, while CheckRetain
 * moves the first text on by the number of nights that fired, so the next scheduling continues the
 * sequence.
 */
#include "tasks/notifications/task_night_push.h"

#include "data/progress/data_manager.h"
#include "tasks/notifications/reminders.h"
#include "tasks/notifications/vo_push.h"

namespace patience {
namespace {

constexpr int kDailyTaskCount = 3;
constexpr reminders::Series kNights{.firstId = TaskNightPush::GetNormalNightPushIdOfDay(0),
                                    .length = 30,
                                    .daysApart = 1,
                                    .termStem = "DailyNightPush",
                                    .type = TsSta::NoticeType::NormalNight};

}  // namespace

DateTime TaskNightPush::GetDailyTaskPushTime() { return reminders::TodayAt(19, 30); }

DateTime TaskNightPush::GetNormalNightStartPushTime(bool forceFromNextDay) {
  const DateTime tonight = reminders::TodayAt(19, 45);
  // Once 19:45 has come, the series starts tomorrow.
  return forceFromNextDay || tonight <= DateTime::Now() ? tonight.AddDays(1) : tonight;
}

void TaskNightPush::UpdatePush() {
  if (!VoPush::S().GetSystemPushIsOpen()) return;
  reminders::Cancel(GetDailyTaskPushId());
  kNights.Cancel();

  // The task reminder is tried only with the reward switch on. If it is scheduled, the series
  // starts tomorrow, so that this evening doesn't bring two.
  const bool forceFromNextDay = !reminders::RewardAllowed() || ScheduleDailyTaskPush();
  if (!reminders::CommonAllowed()) return;
  kNights.Schedule(GetNormalNightStartPushTime(forceFromNextDay), nightPushIndex());
}

bool TaskNightPush::ScheduleDailyTaskPush() {
  const int claimed = DataManager::S().GetFinishedDailyTaskCount();
  const DateTime time = GetDailyTaskPushTime();
  // Only 1 or 2 claimed tasks count as half done.
  if (claimed == 0 || claimed == kDailyTaskCount || time <= DateTime::Now()) return false;
  reminders::Schedule(GetDailyTaskPushId(), reminders::TextOf("DailyTaskPush"), time);
  return true;
}

void TaskNightPush::CheckRetain() {
  reminders::HasFired(GetDailyTaskPushId(), TsSta::NoticeType::DailyTask);
  if (const int fired = kNights.CountFired()) {
    // From index 28, three fired nights lead to (28 + 3) % 30 = 1.
    set_nightPushIndex(kNights.TextIndexAfter(nightPushIndex(), fired));
  }
}

}  // namespace patience
