#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/calendar.h"
#include "shell/clock_mark.h"
#include "tasks/notifications/rescheduling_task.h"

namespace patience {

/// The state of the seven-day sign-in: which day of the cycle today is and what of its reward was
/// claimed. It opens the sign-in dialog when that is due, and reminds the player a day after each
/// signing.
class TaskDailySign final : public ReschedulingTask<TaskDailySign> {
 public:
  static constexpr int kCycleDays = 7;
  // The values of the award multiple.
  static constexpr int kUnclaimed = 0;
  static constexpr int kClaimed = 1;
  static constexpr int kDoubled = 2;

  TaskDailySign();

  /// The day of the cycle, from 1, that signing today means; 0 while the clock stands before the
  /// last signing. Asking starts a broken cycle afresh.
  int GetCurrentSignedDay();
  bool GetTodayIsSigned() const;
  void SetTodayIsSigned(int day);

  /// What was claimed of today's reward.
  int GetDailyAwardMultiple() const;
  void SetDailyAwardMultiple(int multiple);
  /// The day of the cycle that was signed last.
  int GetDailyAwardDay();
  void SetDailyAwardDay(int day);

  /// Whether a video can double the reward. The first one ever is doubled without.
  bool HasVideoFunction() const;
  /// Whether the player has never signed.
  bool HasGuideFunction() const;

  bool hasAppLaunchNotificationUI() override;
  bool hasBackToHomeNotificationUI() override;
  void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
  void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) override;
  void OnStart() override;
  void OnNewDay() override;
  void OnVersionUpgrade(const std::string& oldVersion) override;

  /// Moves a time into the hours in which a reminder is welcome.
  static DateTime ConvertToSafeDateTime(const DateTime& time);

 private:
  void UpdatePush() override { SetDailyBonusPush(/*history=*/true); }
  void CheckRetain() override;

  /// In unix seconds: the local midnight that began the day of the last signing.
  std::optional<std::int64_t> LastSignedMidnight() const;
  bool CanSignToday();
  /// The time from which the reminder counts, as stored; empty before the first signing.
  std::string pushDateTime() const;
  /// With `history` it counts from the last signing, else from now.
  void SetDailyBonusPush(bool history);
  void AdoptOldRecords();

  ClockMark m_startDateTime;  // of this run or this day; long ago until the task has started
};

}  // namespace patience
