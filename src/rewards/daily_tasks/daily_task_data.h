#pragma once

#include <optional>
#include <string>

#include "data/const_data.h"
#include "data/storage/json_data.h"

namespace patience {

/// What the day's `chestLevel`-th claimed task pays.
constexpr int DailyChestCoins(int chestLevel) { return chestLevel * 50; }

/// A row of the table "DailyTask".
class DailyTaskData {
 public:
  explicit DailyTaskData(const JsonData& row);

  ConstData::eDailyTaskType conditionType() const {
    return static_cast<ConstData::eDailyTaskType>(m_nConditionType);
  }
  /// The progress that finishes the task.
  int conditionValue() const { return m_nConditionValue; }
  /// The activity points shown on its cell.
  int rewardValue() const { return m_nRewardValue; }
  /// In the player's language; empty for a row without one.
  std::string title() const;

 private:
  int m_nTaskID;
  int m_nConditionType;
  int m_nConditionValue;
  int m_nRewardType;
  int m_nRewardValue;
  std::optional<std::string> m_strTitle;
};

}  // namespace patience
