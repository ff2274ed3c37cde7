#pragma once

#include "engine/io/calendar.h"
#include "tasks/notifications/rescheduling_task.h"

namespace patience {

/// The reminders at noon: once ever, of the wins of the day before; and on the next four Saturdays.
class TaskNoonPush final : public ReschedulingTask<TaskNoonPush> {
 public:
  TaskNoonPush() : ReschedulingTask(Halvo::eTaskID::TaskNoonPush, "NoonPush") {}

  static constexpr int GetNextDayNoonPushId() { return 11500; }
  static constexpr int GetSaturdayNoonPushIdOfWeek(int week) { return 11700 + week; }
  static DateTime GetNextDayNoonPushTime();
  /// The first Saturday after today, or the one after that.
  static DateTime GetSaturdayNoonStartPushTime(bool bForceFromNextWeek);

 private:
  void UpdatePush() override;
  void CheckRetain() override;
  /// False when it has fired before, or there is no win to tell of.
  bool ScheduleNextDayPush();

  bool nextNoonIsPushed() const { return GetSettingBool("NextNoonIsPushed", false); }
  void set_nextNoonIsPushed(bool value) { SetSettingBool("NextNoonIsPushed", value); }
  /// The text of the first Saturday reminder.
  int satNoonPushIndex() const { return GetSettingInt("SatNoonPushStrIndex", 0); }
  void set_satNoonPushIndex(int value) { SetSettingInt("SatNoonPushStrIndex", value); }
};

}  // namespace patience
