#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/singleton.h"
#include "tasks/base_task.h"

namespace patience {

class BasicTask;

/// Owns the tasks and decides when their hooks run. It accepts them as the player's level grows,
/// notices a new day and a new version, and shows their prompts one after another in three chains.
/// It outlives a reload of the scene.
class TasksMgr final : public Halvo::TMonoSingleton<TasksMgr> {
 public:
  using TaskFlowFinished = Action;
  using OwnedTasks = std::vector<std::unique_ptr<BasicTask>>;
  using Tasks = std::vector<BaseTask*>;

  /// Stands in for the version of a build that stored none.
  static constexpr std::string_view kFunctionDefaultVersion = "2.0.0";

  /// With the game's own tasks, or with those given.
  TasksMgr();
  explicit TasksMgr(OwnedTasks tasks);
  ~TasksMgr() override;

  // What happens to the game; each is passed on to the user tasks.
  void OnApplicationPauseManagerByGame(bool pauseStatus);
  void OnLevelUp();
  void OnRefreshPush();
  void DoBackToHomeInit();

  /// Shows the due launch prompts by priority, one of each group. A prompt that waits for its data
  /// is shown when that comes.
  void ShowAppLaunchNotification();
  /// Ends the launch chain; the forced prompts that it has not shown remain.
  void StopShowAppLaunchNotification();
  /// Shows those that remain. A game that starts meanwhile drops the callback.
  void ShowRemainingAppLaunchNotifications(TaskFlowFinished callback);
  /// Shows every due home prompt, by id.
  void ShowBackToHomeNotification(TaskFlowFinished callback);

  /// The task of exactly that class, or with that id; null when there is none.
  template <class T>
  T* GetTaskByType() const {
    return static_cast<T*>(FindTask(typeid(T)));
  }
  BaseTask* GetTaskById(Halvo::eTaskID taskId) const;
  const OwnedTasks& GetAllBasicTasks() const { return basicTasks; }
  /// The tasks that are accepted and not finished.
  Tasks GetAllUserTasks();
  Tasks GetAllUserBasicTasks();
  const Tasks& GetSortedUserTasks() const { return sortedUserTasks; }
  void RefreshUserTasks();

  static int GetCurrentLevel();
  static int ConvertVersionStringToNumber(std::string_view version);

  // What is stored (tasks_mgr_settings.cpp). Every setter saves.
  static bool GetTaskIsAccept(Halvo::eTaskID taskId);
  static void SetTaskIsAccept(BaseTask& task);
  static bool GetTaskIsFinished(Halvo::eTaskID taskId);
  void SetTaskIsFinished(Halvo::eTaskID taskId, bool forceFinished);
  static int GetTaskFinishedTimes(Halvo::eTaskID taskId);

  static bool GetTaskSettingBool(Halvo::eTaskID taskID, std::string_view key, bool defaultValue,
                                 bool bRawKey);
  static void SetTaskSettingBool(Halvo::eTaskID taskID, std::string_view key, bool value,
                                 bool bRawKey);
  static int GetTaskSettingInt(Halvo::eTaskID taskID, std::string_view key, int defaultValue,
                               bool bRawKey);
  static void SetTaskSettingInt(Halvo::eTaskID taskID, std::string_view key, int value,
                                bool bRawKey);
  static std::string GetTaskSettingString(Halvo::eTaskID taskID, std::string_view key,
                                          std::string_view defaultValue, bool bRawKey);
  static void SetTaskSettingString(Halvo::eTaskID taskID, std::string_view key,
                                   std::string_view value, bool bRawKey);

  static bool GetPublicSettingBool(std::string_view key, bool defaultValue);
  static void SetPublicSettingBool(std::string_view key, bool value);
  static int GetPublicSettingInt(std::string_view key, int defaultValue);
  static void SetPublicSettingInt(std::string_view key, int value);
  static std::string GetPublicSettingString(std::string_view key, std::string_view defaultValue);
  static void SetPublicSettingString(std::string_view key, std::string_view value);

  // A task's count-down, in seconds of the server's clock.
  static void SetTaskStartCountDown(Halvo::eTaskID taskId, std::int64_t duration);
  static void SetCountDownFireDate(Halvo::eTaskID taskId, std::int64_t date);
  static std::int64_t GetCountDownFireDate(Halvo::eTaskID taskId);
  static float GetTaskRemainTimes(Halvo::eTaskID taskId, bool minIsZero);

 private:
  static constexpr float kTickSeconds = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnQuit() override;

  void OnStart();
  void OnUpdateTime();
  void OnEnterBackground();
  void OnEnterForeground();
  void TellUserTasks(void (BaseTask::*hook)());
  BaseTask* FindTask(const std::type_info& type) const;

  void CheckAndAcceptUserTasks();
  void CheckVersionUpgrade();
  void CheckNewDay();

  Tasks SortedTasks(BaseTask::ProcessType type);
  void SortAppLaunchTasks();
  void SortUserTasksByType(BaseTask::ProcessType type);
  void ShowAppLaunchNotificationInner();
  void ShowAppLaunchNotificationInnerFinished();
  void ShowRemainingAppLaunchInner();
  void ShowBackToHomeNotificationInner();

  float timer = kTickSeconds;  // so that the first frame ticks
  OwnedTasks basicTasks;
  Tasks userTasks;
  bool userTasksIsInit = false;

  Tasks sortedUserTasks;       // the home chain's
  Tasks sortedAppLaunchTasks;  // the launch chain's; what it leaves is the remaining chain's
  size_t taskProcessStep = 0;  // in the home or the remaining chain, which never run together
  bool willShowAppLaunchNotification = false;
  bool appLaunchIsShowing = false;
  std::set<Halvo::eTaskAppLaunchGroup> appLaunchGroupShowedStatus;
  TaskFlowFinished showRemainingAppLaunchFinishedCallback;
  TaskFlowFinished showBackToHomeNotificationFinishedCallback;
};

}  // namespace patience
