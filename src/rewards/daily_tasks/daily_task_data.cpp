/*
 * Reads one table row into plain numbers and an optional title, and looks the title up in the
 * player's language when asked.
 */
#include "rewards/daily_tasks/daily_task_data.h"

#include "data/storage/json_helper.h"
#include "engine/services.h"

namespace patience {

DailyTaskData::DailyTaskData(const JsonData& row)
    : m_nTaskID(JsonHelper::GetInt(row, "ID")),
      m_nConditionType(JsonHelper::GetInt(row, "ConditionType")),
      m_nConditionValue(JsonHelper::GetInt(row, "ConditionValue")),
      m_nRewardType(JsonHelper::GetInt(row, "RewardType")),
      m_nRewardValue(JsonHelper::GetInt(row, "RewardValue")),
      m_strTitle(JsonHelper::FindString(row, "Title")) {}

// Translates on each call, so no text in an old language is kept here.
std::string DailyTaskData::title() const { return m_strTitle ? Tr(*m_strTitle) : ""; }

}  // namespace patience
