/*
 * Schedules two kinds of reminder for 12:30: one for tomorrow with today's wins, and four on
 * coming Saturdays. UpdatePush cancels both kinds and schedules them again, so the numbers in the
 * text are those of the last departure. CheckRetain notes what has fired, which ends the first
 * kind for good and moves the Saturday texts on.
 */
#include "tasks/notifications/task_noon_push.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "tasks/notifications/reminders.h"
#include "tasks/notifications/vo_push.h"

namespace patience {
namespace {

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kWeek = 7;
constexpr reminders::Series kSaturdays{.firstId = TaskNoonPush::GetSaturdayNoonPushIdOfWeek(0),
                                       .length = 4,
                                       .daysApart = kWeek,
                                       .termStem = "SatNoonPush",
                                       .type = TsSta::NoticeType::SaturdayNoon};

DateTime NoonToday() { return reminders::TodayAt(12, 30); }

}  // namespace

DateTime TaskNoonPush::GetNextDayNoonPushTime() { return NoonToday().AddDays(1); }

DateTime TaskNoonPush::GetSaturdayNoonStartPushTime(bool bForceFromNextWeek) {
  const DateTime noon = NoonToday();
  // On a Friday this is 6 - 5 = 1 day, or 8 when forced a week on. On a Saturday it is 7, even
  // before noon.
  const int days = noon.DayOfWeek() == kSaturday ? kWeek : kSaturday - noon.DayOfWeek();
  return noon.AddDays(bForceFromNextWeek ? days + kWeek : days);
}

void TaskNoonPush::UpdatePush() {
  if (!VoPush::S().GetSystemPushIsOpen()) return;
  reminders::Cancel(GetNextDayNoonPushId());
  kSaturdays.Cancel();
  if (!reminders::CommonAllowed()) return;

  const bool tomorrowIsTaken = ScheduleNextDayPush();
  // On a Friday tomorrow's reminder falls on Saturday at the same 12:30, so the series then begins
  // a week later.
  const bool saturdayIsTaken = tomorrowIsTaken && DateTime::Today().DayOfWeek() == kFriday;
  kSaturdays.Schedule(GetSaturdayNoonStartPushTime(saturdayIsTaken), satNoonPushIndex());
}

bool TaskNoonPush::ScheduleNextDayPush() {
  if (nextNoonIsPushed()) return false;
  const int wins = PlayerStorageMgr::S().todayWinCount();
  const int bestScore = DataManager::S().GetHistroyBestScore();
  if (wins == 0 || bestScore == 0) return false;
  std::string text = reminders::TextOf("NextNoonPush");
  // Today's wins fill a placeholder that says yesterday, because the text is read tomorrow.
  text = ReplaceAll(text, "#YesterdayRounds#", std::to_string(wins));
  text = ReplaceAll(text, "#HighestScores#", std::to_string(bestScore));
  reminders::Schedule(GetNextDayNoonPushId(), text, GetNextDayNoonPushTime());
  return true;
}

void TaskNoonPush::CheckRetain() {
  if (reminders::HasFired(GetNextDayNoonPushId(), TsSta::NoticeType::NextDayNoon)) {
    // Set only once it has fired; until then each departure may schedule it again.
    set_nextNoonIsPushed(true);
  }
  if (const int fired = kSaturdays.CountFired()) {
    set_satNoonPushIndex(kSaturdays.TextIndexAfter(satNoonPushIndex(), fired));
  }
}

}  // namespace patience
