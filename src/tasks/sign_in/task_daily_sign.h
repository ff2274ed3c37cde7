#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// The seven-day sign-in.
// TODO: the cycle, its prompts and its reminder.
class TaskDailySign final : public BasicTaskCreator<TaskDailySign> {
 public:
  TaskDailySign() : BasicTaskCreator(Halvo::eTaskID::DailySign, "DailySign", 2) {
    ForceAtLaunch(Halvo::eTaskAppLaunchGroup::DailyBonus,
                  Halvo::eTaskAppLaunchPriority::DailyBonnus);
    isRepeat = true;
  }

  int GetCurrentSignedDay() { return 1; }
  int GetDailyAwardMultiple() const { return GetSettingInt("DailyAwardMultiple", 0); }
  bool HasGuideFunction() const { return GetSettingBool("IsFirst", true); }
};

}  // namespace patience
