/*
 * Turns a task id into its text for stored keys by position, so the table must follow the enum's
 * order; `at` throws past the end.
 */
#include "tasks/task_ids.h"

#include <array>

namespace patience::Halvo {

std::string_view NameOf(eTaskID id) {
  static constexpr std::array kNames{
      "Start",          "DailySign",          "RetainBonus",   "Rate",
      "FBInvite",       "MagicWand",          "UpdateBonus",   "UpdateChecker",
      "TaskIdlePush",   "TaskDailyChallenge", "TaskNightPush", "TaskNoonPush",
      "CrossPromotion", "LanguageSetting",    "SpeedTest",     "GuideSuit"};
  return kNames.at(static_cast<size_t>(id));
}

}  // namespace patience::Halvo
