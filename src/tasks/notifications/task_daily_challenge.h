#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// The daily challenge has no reminder any more; this cancels those of old versions.
class TaskDailyChallenge final : public BasicTaskCreator<TaskDailyChallenge> {
 public:
  static constexpr int pushId = 11001;

  TaskDailyChallenge() : BasicTaskCreator(Halvo::eTaskID::TaskDailyChallenge, "DailyChallenge") {}

  void RefreshNotification() {}
  void OnVersionUpgrade(const std::string& oldVersion) override;
};

}  // namespace patience
