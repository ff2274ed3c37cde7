/*
 * Keeps the callbacks of a task's two prompts and passes its settings on to `TasksMgr`. A show
 * method stores the callback, and the matching ender runs it when the prompt's dialog closes. The
 * settings methods hold no values themselves: they add `taskId` to each call, so the id must be
 * set before the first of them is used.
 */
#include "tasks/base_task.h"

#include "tasks/tasks_mgr.h"

namespace patience {

void BaseTask::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  showAppLaunchNotificationUICallback = std::move(finishedCallback);
}

void BaseTask::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  showBackToHomeNotificationUICallback = std::move(finishedCallback);
}

// The member is read when the handler runs, not when it is made, so a handler runs whichever
// callback was kept last.
Action BaseTask::LaunchPromptEnder() {
  return Guard([this] { CallOnce(showAppLaunchNotificationUICallback); });
}

Action BaseTask::HomePromptEnder() {
  return Guard([this] { CallOnce(showBackToHomeNotificationUICallback); });
}

// Sets group, priority and the force flag together, replacing the defaults of an unset group and
// no forcing.
void BaseTask::ForceAtLaunch(Halvo::eTaskAppLaunchGroup group,
                             Halvo::eTaskAppLaunchPriority priority) {
  taskAppLaunchGroup = group;
  taskAppLaunchPriority = priority;
  isAppLaunchForceToShow = true;
}

bool BaseTask::GetSettingBool(std::string_view setting, bool defaultValue, bool bRawKey) const {
  return TasksMgr::GetTaskSettingBool(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingBool(std::string_view setting, bool value, bool bRawKey) {
  TasksMgr::SetTaskSettingBool(taskId, setting, value, bRawKey);
}

int BaseTask::GetSettingInt(std::string_view setting, int defaultValue, bool bRawKey) const {
  return TasksMgr::GetTaskSettingInt(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingInt(std::string_view setting, int value, bool bRawKey) {
  TasksMgr::SetTaskSettingInt(taskId, setting, value, bRawKey);
}

std::string BaseTask::GetSettingString(std::string_view setting, std::string_view defaultValue,
                                       bool bRawKey) const {
  return TasksMgr::GetTaskSettingString(taskId, setting, defaultValue, bRawKey);
}

void BaseTask::SetSettingString(std::string_view setting, std::string_view value, bool bRawKey) {
  TasksMgr::SetTaskSettingString(taskId, setting, value, bRawKey);
}

}  // namespace patience
