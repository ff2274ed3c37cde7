#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "tasks/task_ids.h"

namespace patience {

/// Something scheduled around the player's visits: a prompt, a set of notifications or a stored
/// flag. `TasksMgr` calls its hooks from the moment the player's level reaches `taskMinLevel`; its
/// settings work before that too.
class BaseTask : public Object {
 public:
  enum class ProcessType { AppLaunch, BackToHomeNotification };
  using TaskProcessFinishedCallback = Action;

  Halvo::eTaskID taskId = Halvo::eTaskID::Start;
  std::string taskName;
  int taskMinLevel = 1;
  Halvo::eTaskAppLaunchGroup taskAppLaunchGroup = Halvo::eTaskAppLaunchGroup::UnSet;
  Halvo::eTaskAppLaunchPriority taskAppLaunchPriority{};
  int taskBackToMapProgressPriority = 0;
  /// The launch prompt keeps its place while its data is on the way.
  bool isAppLaunchNotificationWaitingForLoad = false;
  /// A launch prompt that a starting game forestalls is shown on a later return home.
  bool isAppLaunchForceToShow = false;
  /// Finishing it counts a repetition instead of retiring it.
  bool isRepeat = false;
  /// It gets `OnUpdateTime` every second.
  bool isCountDown = false;

  virtual Halvo::eTaskType taskType() const { return Halvo::eTaskType::Base; }
  /// Whether the prompt is due now.
  virtual bool hasAppLaunchNotificationUI() { return false; }
  virtual bool hasBackToHomeNotificationUI() { return false; }

  /// Once ever, before the acceptance is stored.
  virtual void OnAccept() {}
  /// Once a run; not in the run in which a win gets the task accepted.
  virtual void OnStart() {}
  virtual void OnEnterBackground() {}
  virtual void OnEnterForeground() {}
  virtual void OnApplicationQuit() {}
  virtual void OnUpdateTime() {}
  virtual void OnNewDay() {}
  virtual void OnLevelUp() {}
  /// The player has changed a notification switch.
  virtual void OnRefreshPush() {}
  virtual void OnVersionUpgrade(const std::string& /*oldVersion*/) {}
  virtual void DoBackToHomeInit() {}

  /// These keep the callback. An override calls them first, and must see to it that the prompt is
  /// ended, also when it has nothing to show: the prompts after it wait for that.
  virtual void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback);
  virtual void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback);

  // The task's own stored settings. With `bRawKey` the name is the whole preference key.
  bool GetSettingBool(std::string_view setting, bool defaultValue, bool bRawKey = false) const;
  void SetSettingBool(std::string_view setting, bool value, bool bRawKey = false);
  int GetSettingInt(std::string_view setting, int defaultValue, bool bRawKey = false) const;
  void SetSettingInt(std::string_view setting, int value, bool bRawKey = false);
  std::string GetSettingString(std::string_view setting, std::string_view defaultValue,
                               bool bRawKey = false) const;
  void SetSettingString(std::string_view setting, std::string_view value, bool bRawKey = false);

 protected:
  /// Gives the task a launch prompt that no starting game cancels.
  void ForceAtLaunch(Halvo::eTaskAppLaunchGroup group, Halvo::eTaskAppLaunchPriority priority);

  /// Close handlers for a prompt's dialog: they run the kept callback, once.
  Action LaunchPromptEnder();
  Action HomePromptEnder();

 private:
  TaskProcessFinishedCallback showAppLaunchNotificationUICallback;
  TaskProcessFinishedCallback showBackToHomeNotificationUICallback;
};

}  // namespace patience
