#pragma once

#include "engine/io/calendar.h"
#include "tasks/notifications/rescheduling_task.h"

namespace patience {

/// The evening's reminders: one of daily tasks left half done, and one on each of thirty days.
class TaskNightPush final : public ReschedulingTask<TaskNightPush> {
 public:
  TaskNightPush() : ReschedulingTask(Halvo::eTaskID::TaskNightPush, "NightPush") {}

  static constexpr int GetDailyTaskPushId() { return 11400; }
  static constexpr int GetNormalNightPushIdOfDay(int day) { return 11600 + day; }
  static DateTime GetDailyTaskPushTime();
  static DateTime GetNormalNightStartPushTime(bool forceFromNextDay);

 private:
  void UpdatePush() override;
  void CheckRetain() override;
  /// False when there is nothing to remind of, or it is too late for it.
  bool ScheduleDailyTaskPush();

  /// The text of the first nightly reminder.
  int nightPushIndex() const { return GetSettingInt("NightPushStrIndex", 0); }
  void set_nightPushIndex(int value) { SetSettingInt("NightPushStrIndex", value); }
};

}  // namespace patience
