/*
 * Tracks a streak of daily sign-ins over a repeating cycle, decides when to prompt for one and
 * schedules the next reminder. The state lives in settings, chiefly the count of signed days, the
 * midnight of the last one and the time the reminder is reckoned from. GetCurrentSignedDay reads
 * the first two and also resets what has lapsed, so even the checks for a prompt can write
 * settings. SetTodayIsSigned records a sign-in and ends by setting the reminder.
 */
#include "tasks/sign_in/task_daily_sign.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "rewards/sign_in/daily_sign_dialog.h"
#include "services/ads/ad_mgr.h"
#include "shell/utils.h"
#include "tasks/notifications/reminders.h"
#include "tasks/notifications/vo_push.h"

namespace patience {
namespace {

constexpr std::string_view kIsFirst = "IsFirst";
constexpr std::string_view kAwardDay = "DailyAwardDay";
// Unix seconds, as text, of the midnight that began the last signed day; comparing midnights makes
// the hour of the sign-in irrelevant.
constexpr std::string_view kAwardTime = "DailyAwardTime";
constexpr std::string_view kAwardMultiple = "DailyAwardMultiple";
// Unix seconds, as text, of the last sign-in, moved into the daytime by ConvertToSafeDateTime.
constexpr std::string_view kPushHistory = "VoPush_DailyHistory";

constexpr int kPushId = 11300;
constexpr int kPushDelay = 86400;

constexpr int kWinsForHomePrompt = 5;
/// After so long the home prompt stops waiting for a video to offer.
constexpr std::chrono::seconds kPatienceForVideo{120};

std::int64_t UnixSeconds(const DateTime& time) { return Utils::ConvertToUnixTimestamp(time); }

}  // namespace

TaskDailySign::TaskDailySign()
    : ReschedulingTask(Halvo::eTaskID::DailySign, "DailySign", /*minLevel=*/2) {
  ForceAtLaunch(Halvo::eTaskAppLaunchGroup::DailyBonus, Halvo::eTaskAppLaunchPriority::DailyBonnus);
  isRepeat = true;
}

// The cycle.

int TaskDailySign::GetCurrentSignedDay() {
  // Without a readable record `last` is empty, and an empty optional is neither greater than nor
  // equal to a number: both returns below are passed over, and the streak restarts at day 1.
  const auto last = LastSignedMidnight();
  const DateTime today = DateTime::Today();
  // A last sign-in later than today, as when the clock has been set back, gives 0, which
  // CanSignToday takes to mean that there is nothing to offer.
  if (last > UnixSeconds(today)) return 0;
  if (last == UnixSeconds(today)) {
    const int day = GetDailyAwardDay();
    // In a cycle of N days a count of N is day N today, as (N - 1) % N + 1 is N, and leads to day
    // 1 tomorrow through the last line, as N % N + 1 is 1.
    return day == 0 ? 0 : (day - 1) % kCycleDays + 1;
  }
  // A missed day breaks the streak; only a sign-in dated yesterday keeps the count.
  if (last != UnixSeconds(today.AddDays(-1))) SetDailyAwardDay(0);
  SetDailyAwardMultiple(kUnclaimed);
  return GetDailyAwardDay() % kCycleDays + 1;
}

std::optional<std::int64_t> TaskDailySign::LastSignedMidnight() const {
  return ParseInt64(GetSettingString(kAwardTime, ""));
}

bool TaskDailySign::GetTodayIsSigned() const {
  return LastSignedMidnight() == UnixSeconds(DateTime::Today());
}

void TaskDailySign::SetTodayIsSigned(int day) {
  SetSettingBool(kIsFirst, false);
  // Stored before SetDailyBonusPush, which reads the count back to choose and fill its text.
  SetDailyAwardDay(day);
  SetSettingString(kAwardTime, std::to_string(UnixSeconds(DateTime::Today())));
  SetDailyBonusPush(/*history=*/false);
}

int TaskDailySign::GetDailyAwardMultiple() const {
  return GetSettingInt(kAwardMultiple, kUnclaimed);
}

void TaskDailySign::SetDailyAwardMultiple(int multiple) { SetSettingInt(kAwardMultiple, multiple); }

int TaskDailySign::GetDailyAwardDay() {
  if (GetSettingInt(kAwardDay, 0) < 0) SetDailyAwardDay(0);
  return GetSettingInt(kAwardDay, 0);
}

void TaskDailySign::SetDailyAwardDay(int day) { SetSettingInt(kAwardDay, day); }

void TaskDailySign::OnStart() {
  m_startDateTime = ClockMark::Now();
  ReschedulingTask::OnStart();
}

void TaskDailySign::OnNewDay() {
  // The home prompt's 120 seconds of waiting for a video start again with the new day.
  m_startDateTime = ClockMark::Now();
  SetDailyAwardMultiple(kUnclaimed);
}

// The prompts.

bool TaskDailySign::HasGuideFunction() const { return GetSettingBool(kIsFirst, true); }

bool TaskDailySign::HasVideoFunction() const {
  return !HasGuideFunction() && ADMgr::S().AskForAVideo(AdPosition::kDailySign, false);
}

bool TaskDailySign::CanSignToday() { return GetCurrentSignedDay() > 0 && !GetTodayIsSigned(); }

bool TaskDailySign::hasAppLaunchNotificationUI() {
  return CanSignToday() && (HasGuideFunction() || HasVideoFunction());
}

bool TaskDailySign::hasBackToHomeNotificationUI() {
  // With fewer than five wins the test stops here, before CanSignToday and the writes it can
  // cause.
  return PlayerStorageMgr::S().totalWinCount() >= kWinsForHomePrompt && CanSignToday() &&
         (HasGuideFunction() || HasVideoFunction() ||
          m_startDateTime.SecondsSince() >= kPatienceForVideo.count());
}

void TaskDailySign::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowAppLaunchNotificationUI(std::move(finishedCallback));
  DailySignDialog::Show(GetCurrentSignedDay(), LaunchPromptEnder());
}

void TaskDailySign::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowBackToHomeNotificationUI(std::move(finishedCallback));
  DailySignDialog::Show(GetCurrentSignedDay(), HomePromptEnder());
}

// The reminder.

std::string TaskDailySign::pushDateTime() const { return GetSettingString(kPushHistory, ""); }

DateTime TaskDailySign::ConvertToSafeDateTime(const DateTime& time) {
  constexpr int kEarliestMinute = 9 * 60;
  constexpr int kLatestMinute = 21 * 60;
  const int minute = time.Hour() * 60 + time.Minute();
  const int safeMinute = std::clamp(minute, kEarliestMinute, kLatestMinute);
  // Keeps the reminder between 9:00 and 21:00: 7:30 is minute 450 and becomes 9:00, 22:15 is
  // minute 1335 and becomes 21:00 of the same day, and 12:34:56 keeps its seconds.
  return safeMinute == minute ? time : time.Date().AddSeconds(safeMinute * 60);
}

void TaskDailySign::SetDailyBonusPush(bool history) {
  if (!history) {
    // With `history` true the recorded time stays, so the reminder is set again for the moment it
    // already had.
    SetSettingString(kPushHistory,
                     std::to_string(UnixSeconds(ConvertToSafeDateTime(DateTime::Now()))));
  }
  if (pushDateTime().empty() || !VoPush::S().GetSystemPushIsOpen()) return;
  // Cancelled before the checks that follow, so that an outdated reminder goes even when no new
  // one is set.
  reminders::Cancel(kPushId);
  if (!reminders::RewardAllowed()) return;

  const double now = Utils::GetSystemTimeTicks();
  // A sign-in at 7:30 is recorded as 9:00, so the reminder comes at 9:00 the next day, 91800
  // seconds ahead. A record that cannot be parsed counts as now.
  const double fireTime = ParseDouble(pushDateTime()).value_or(now) + kPushDelay;
  const int seconds = TruncateToInt(fireTime - now);
  if (seconds < 1) return;

  const int day = GetDailyAwardDay();
  // Zero also divides evenly, so `day > 0` keeps a player with no signed days from getting the
  // text for a completed cycle.
  const bool cycleCompleted = day > 0 && day % kCycleDays == 0;
  const auto text =
      ReplaceAll(reminders::TextOf(cycleCompleted ? "DailySignPush2" : "DailySignPush1"),
                 "#SignedDay#", std::to_string(day % kCycleDays));
  reminders::Schedule(kPushId, text, TruncateToInt64(fireTime), seconds);
}

void TaskDailySign::CheckRetain() {
  // Earlier versions had a reminder for each day of the cycle.
  for (int day = 0; day < kCycleDays; ++day) {
    // Day 0 gives kPushId itself, so the single reminder now in use is covered too.
    reminders::HasFired(kPushId + day, TsSta::NoticeType::DailyReward);
  }
}

// What older versions left behind.

void TaskDailySign::OnVersionUpgrade(const std::string& oldVersion) {
  constexpr int kFirstWithFlag = 2'00'01;
  constexpr int kFirstWithOneReminder = 5'00'00;
  constexpr int kFirstWithTaskSettings = 8'00'02;
  constexpr int kOldPushId = 11003;
  constexpr int kOldPushIdStep = 100;

  // The steps are cumulative: a version below the first bound goes through each of them.
  const int old = TasksMgr::ConvertVersionStringToNumber(oldVersion);
  // A recorded reminder time shows that the player has signed in before, so the first-time guide
  // is not due.
  if (old < kFirstWithFlag && !pushDateTime().empty()) SetSettingBool(kIsFirst, false);
  if (old < kFirstWithOneReminder) {
    // The old ids lie a hundred apart: 11003, 11103, 11203 and so on, one for each day of the
    // cycle.
    for (int day = 0; day < kCycleDays; ++day) reminders::Cancel(kOldPushId + kOldPushIdStep * day);
  }
  if (old < kFirstWithTaskSettings) AdoptOldRecords();
}

void TaskDailySign::AdoptOldRecords() {
  constexpr std::string_view kOldAwardTime = "GETDAILYAWARDTIME";
  // Absent or stale records must not break the streak, or have today paid again.
  if (!Prefs().HasKey(kOldAwardTime) || !GetSettingString(kAwardTime, "").empty()) return;
  SetDailyAwardMultiple(Prefs().GetInt("GETDAILYAWARDMULTIPLE"));
  // Once kAwardTime is filled, the check above stops a later call from copying the old records
  // over newer ones.
  SetSettingString(kAwardTime, Prefs().GetString(kOldAwardTime));
  SetDailyAwardDay(Prefs().GetInt("GETDAILYAWARDDAY"));
}

}  // namespace patience
