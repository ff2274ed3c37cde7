/*
 * Drives the tasks from the frame loop and the game's events. The first frame accepts tasks,
 * checks the version and starts them, in that order; later a tick about once a second looks for a
 * new day, resumes a launch chain that waits for data and runs the count-downs. Hooks go to the
 * user tasks, raw pointers into `basicTasks` that are collected again once `userTasksIsInit` is
 * false. The prompt chains keep their place in members, because the callback handed to a prompt is
 * what continues the walk.
 */
#include "tasks/tasks_mgr.h"

#include <algorithm>

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"
#include "tasks/all_tasks.h"
#include "tasks/basic_task.h"

namespace patience {
namespace {

constexpr std::string_view kLastDateKey = "PreDate";
constexpr std::string_view kLastVersionKey = "LastVersion";

}  // namespace

TasksMgr::TasksMgr() : TasksMgr(CreateAllTasks()) {}

TasksMgr::TasksMgr(OwnedTasks tasks) : basicTasks(std::move(tasks)) {}

TasksMgr::~TasksMgr() = default;

// A player without a win is at level 1, which is why CheckVersionUpgrade takes level 2 as proof of
// earlier play.
int TasksMgr::GetCurrentLevel() { return SaturatingAdd(PlayerStorageMgr::S().totalWinCount(), 1); }

int TasksMgr::ConvertVersionStringToNumber(std::string_view version) {
  return Utils::ConvertVersionStringToNumber(version);
}

// The lists of tasks.

BaseTask* TasksMgr::FindTask(const std::type_info& type) const {
  for (const auto& task : basicTasks) {
    // Compares the class of the object itself, so a subclass does not match; the static_cast in
    // GetTaskByType relies on this.
    if (typeid(*task) == type) return task.get();
  }
  return nullptr;
}

BaseTask* TasksMgr::GetTaskById(Halvo::eTaskID taskId) const {
  const auto found = std::ranges::find(basicTasks, taskId, &BaseTask::taskId);
  return found == basicTasks.end() ? nullptr : found->get();
}

TasksMgr::Tasks TasksMgr::GetAllUserTasks() {
  if (!userTasksIsInit) RefreshUserTasks();
  // The caller gets a copy, so a hook that finishes a task, and thereby rebuilds `userTasks`, does
  // not disturb the loop that called it.
  return userTasks;
}

TasksMgr::Tasks TasksMgr::GetAllUserBasicTasks() {
  Tasks tasks = GetAllUserTasks();
  std::erase_if(tasks, [](auto* task) { return task->taskType() != Halvo::eTaskType::BasicTask; });
  return tasks;
}

void TasksMgr::RefreshUserTasks() {
  userTasksIsInit = true;
  userTasks.clear();
  for (const auto& task : basicTasks) {
    if (GetTaskIsAccept(task->taskId) && !GetTaskIsFinished(task->taskId)) {
      userTasks.push_back(task.get());
    }
  }
}

void TasksMgr::CheckAndAcceptUserTasks() {
  const int level = GetCurrentLevel();
  for (const auto& task : basicTasks) {
    // OnAccept is not run again for a task already accepted. One with a taskMinLevel of 3 gets in
    // after two wins.
    if (GetTaskIsAccept(task->taskId) || task->taskMinLevel > level) continue;
    SetTaskIsAccept(*task);
    // Marks the list as stale; the next GetAllUserTasks rebuilds it, so hooks that follow reach
    // the new task too.
    userTasksIsInit = false;
  }
}

// The hooks.

void TasksMgr::TellUserTasks(void (BaseTask::*hook)()) {
  for (BaseTask* task : GetAllUserTasks()) (task->*hook)();
}

void TasksMgr::OnFirstFrame() {
  // Must come first, so that tasks accepted just now also get the upgrade and start hooks.
  CheckAndAcceptUserTasks();
  CheckVersionUpgrade();
  OnStart();
}

void TasksMgr::OnStart() { TellUserTasks(&BaseTask::OnStart); }

void TasksMgr::OnQuit() { TellUserTasks(&BaseTask::OnApplicationQuit); }

void TasksMgr::OnEnterBackground() { TellUserTasks(&BaseTask::OnEnterBackground); }

void TasksMgr::OnEnterForeground() { TellUserTasks(&BaseTask::OnEnterForeground); }

void TasksMgr::OnRefreshPush() { TellUserTasks(&BaseTask::OnRefreshPush); }

void TasksMgr::DoBackToHomeInit() { TellUserTasks(&BaseTask::DoBackToHomeInit); }

void TasksMgr::OnApplicationPauseManagerByGame(bool pauseStatus) {
  pauseStatus ? OnEnterBackground() : OnEnterForeground();
}

void TasksMgr::OnLevelUp() {
  CheckAndAcceptUserTasks();
  TellUserTasks(&BaseTask::OnLevelUp);
}

void TasksMgr::CheckVersionUpgrade() {
  const std::string current = WnJni::GetAppVersion();
  std::string last = GetPublicSettingString(kLastVersionKey, "");
  if (last.empty()) {
    // With no version stored, one win marks an older install, which then upgrades from the default
    // version. A new player starts at the current version and gets no upgrade hook.
    const bool hasPlayedBefore = GetCurrentLevel() >= 2;
    last = hasPlayedBefore ? kFunctionDefaultVersion : current;
    SetPublicSettingString(kLastVersionKey, last);
  }
  if (ConvertVersionStringToNumber(current) <= ConvertVersionStringToNumber(last)) return;
  // Stored before the hooks run, so the same upgrade is not reported twice; `last` still holds the
  // old version for them. A lower version returned above and leaves the higher one stored.
  SetPublicSettingString(kLastVersionKey, current);
  for (BaseTask* task : GetAllUserTasks()) task->OnVersionUpgrade(last);
}

void TasksMgr::OnFrame() {
  timer += Time::Delta();
  if (timer < kTickSeconds) return;
  // The surplus is dropped, not carried over: with frames of 0.4 s the tick comes on every third
  // frame, after 1.2 s.
  timer = 0;
  OnUpdateTime();
}

void TasksMgr::OnUpdateTime() {
  CheckNewDay();
  // Tries again for prompts whose data was missing. While a prompt is open, its callback continues
  // the chain instead.
  if (willShowAppLaunchNotification && !appLaunchIsShowing) ShowAppLaunchNotificationInner();
  for (BaseTask* task : GetAllUserTasks()) {
    if (task->isCountDown) task->OnUpdateTime();
  }
}

void TasksMgr::CheckNewDay() {
  const std::string today = DateTime::Today().DateText();
  const std::string last = GetPublicSettingString(kLastDateKey, "");
  if (today == last) return;
  // Stored first, so the hooks run once for a change of date. A clock set back counts as a change
  // too; with no earlier date, today is only recorded.
  SetPublicSettingString(kLastDateKey, today);
  if (!last.empty()) TellUserTasks(&BaseTask::OnNewDay);
}

// The chains of prompts. A task may end its prompt inside the call that shows it, so each walk
// returns straight after that call, and the callback walks on.

TasksMgr::Tasks TasksMgr::SortedTasks(BaseTask::ProcessType type) {
  Tasks tasks = GetAllUserTasks();
  if (type == BaseTask::ProcessType::AppLaunch) {
    // Being stable, the sort leaves tasks of equal priority in the order of `basicTasks`.
    std::ranges::stable_sort(tasks, std::greater(), &BaseTask::taskAppLaunchPriority);
  } else {
    std::ranges::stable_sort(tasks, std::less(), &BaseTask::taskId);
  }
  return tasks;
}

void TasksMgr::SortAppLaunchTasks() {
  sortedAppLaunchTasks = SortedTasks(BaseTask::ProcessType::AppLaunch);
}

void TasksMgr::SortUserTasksByType(BaseTask::ProcessType type) {
  sortedUserTasks = SortedTasks(type);
}

void TasksMgr::ShowAppLaunchNotification() {
  SortAppLaunchTasks();
  appLaunchGroupShowedStatus.clear();
  if (sortedAppLaunchTasks.empty()) return;
  willShowAppLaunchNotification = true;
  ShowAppLaunchNotificationInner();
}

void TasksMgr::ShowAppLaunchNotificationInner() {
  if (sortedAppLaunchTasks.empty() || !willShowAppLaunchNotification) return;
  appLaunchIsShowing = false;
  // Waiting tasks stay for a later pass, and those with nothing to show or with a used group drop
  // out. If priorities 1001, 901 and 801 are listed and the first waits, 901 is shown now and 1001
  // is tried again on the next pass.
  for (auto at = sortedAppLaunchTasks.begin(); at != sortedAppLaunchTasks.end();) {
    BaseTask& task = **at;
    if (task.isAppLaunchNotificationWaitingForLoad) {
      ++at;
    } else if (!task.hasAppLaunchNotificationUI() ||
               appLaunchGroupShowedStatus.contains(task.taskAppLaunchGroup)) {
      at = sortedAppLaunchTasks.erase(at);
    } else {
      appLaunchIsShowing = true;
      // The task stays in the list while it is shown; the next pass finds its group here and drops
      // it.
      appLaunchGroupShowedStatus.insert(task.taskAppLaunchGroup);
      return task.ShowAppLaunchNotificationUI([this] { ShowAppLaunchNotificationInnerFinished(); });
    }
  }
  if (sortedAppLaunchTasks.empty()) willShowAppLaunchNotification = false;
}

void TasksMgr::ShowAppLaunchNotificationInnerFinished() {
  appLaunchIsShowing = false;
  ShowAppLaunchNotificationInner();
}

void TasksMgr::StopShowAppLaunchNotification() {
  // This also stops the callback of a prompt that is still open from showing the next one.
  willShowAppLaunchNotification = false;
  showRemainingAppLaunchFinishedCallback = nullptr;
  std::erase_if(sortedAppLaunchTasks, [](auto* task) { return !task->isAppLaunchForceToShow; });
}

void TasksMgr::ShowRemainingAppLaunchNotifications(TaskFlowFinished callback) {
  taskProcessStep = 0;
  showRemainingAppLaunchFinishedCallback = std::move(callback);
  ShowRemainingAppLaunchInner();
}

void TasksMgr::ShowRemainingAppLaunchInner() {
  for (; taskProcessStep < sortedAppLaunchTasks.size(); ++taskProcessStep) {
    BaseTask& task = *sortedAppLaunchTasks[taskProcessStep];
    if (task.hasAppLaunchNotificationUI() && !task.isAppLaunchNotificationWaitingForLoad) {
      // Removed before it is shown, so the step already points at the next task when the callback
      // comes. Tasks passed over stay in the list.
      sortedAppLaunchTasks.erase(sortedAppLaunchTasks.begin() + taskProcessStep);
      return task.ShowAppLaunchNotificationUI([this] { ShowRemainingAppLaunchInner(); });
    }
  }
  CallOnce(showRemainingAppLaunchFinishedCallback);
}

void TasksMgr::ShowBackToHomeNotification(TaskFlowFinished callback) {
  showBackToHomeNotificationFinishedCallback = std::move(callback);
  taskProcessStep = 0;
  // The walk uses this sorted copy, so a task finished midway stays in it and is asked for a
  // prompt when its turn comes.
  SortUserTasksByType(BaseTask::ProcessType::BackToHomeNotification);
  ShowBackToHomeNotificationInner();
}

void TasksMgr::ShowBackToHomeNotificationInner() {
  while (taskProcessStep < sortedUserTasks.size()) {
    // The step moves on before the prompt, so the callback resumes with the following task.
    BaseTask& task = *sortedUserTasks[taskProcessStep++];
    if (task.hasBackToHomeNotificationUI()) {
      return task.ShowBackToHomeNotificationUI([this] { ShowBackToHomeNotificationInner(); });
    }
  }
  CallOnce(showBackToHomeNotificationFinishedCallback);
}

}  // namespace patience
