#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// Tells the player, once a run, that the store has a newer version.
class TaskUpdateChecker final : public BasicTaskCreator<TaskUpdateChecker> {
 public:
  using CloseCallback = Action;

  TaskUpdateChecker() : BasicTaskCreator(Halvo::eTaskID::UpdateChecker, "UpdateChecker") {}

  /// Calls back when the dialog is closed, or at once when there is nothing to tell.
  void CheckUpdate(CloseCallback callback);
  void CloseUpdateDialog() { CallOnce(closeCallback); }

 private:
  CloseCallback closeCallback;
  bool needCheckUpdate = true;
};

}  // namespace patience
