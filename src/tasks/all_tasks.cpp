/*
 * Builds the task objects from a list of types, so a new task takes part once its type stands in
 * that list.
 */
#include "tasks/all_tasks.h"

#include "tasks/notifications/task_daily_challenge.h"
#include "tasks/notifications/task_idle_push.h"
#include "tasks/notifications/task_night_push.h"
#include "tasks/notifications/task_noon_push.h"
#include "tasks/prompts/task_cross_promotion.h"
#include "tasks/prompts/task_fb_invite.h"
#include "tasks/prompts/task_guide_suit.h"
#include "tasks/prompts/task_language_setting.h"
#include "tasks/prompts/task_magic_wand.h"
#include "tasks/prompts/task_rate.h"
#include "tasks/prompts/task_retain_bonus.h"
#include "tasks/prompts/task_update_bonus.h"
#include "tasks/prompts/task_update_checker.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

// The comma fold runs left to right, so the vector keeps the order of the type arguments. Each
// type needs a constructor that takes no arguments.
template <class... Tasks>
TasksMgr::OwnedTasks Create() {
  TasksMgr::OwnedTasks tasks;
  (tasks.push_back(std::make_unique<Tasks>()), ...);
  return tasks;
}

}  // namespace

TasksMgr::OwnedTasks CreateAllTasks() {
  // Moving a name here changes which task gets its hooks first, not just the layout.
  return Create<TaskDailySign, TaskRetainBonus, TaskRate, TaskFBInvite, TaskMagicWand,
                TaskUpdateChecker, TaskUpdateBonus, TaskIdlePush, TaskDailyChallenge, TaskNightPush,
                TaskNoonPush, TaskCrossPromotion, TaskLanguageSetting, TaskGuideSuit>();
}

}  // namespace patience
