#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// A task that schedules all its notifications anew whenever the player leaves or changes a switch,
/// and on every return looks which of them have fired.
template <class T>
class ReschedulingTask : public BasicTaskCreator<T> {
 public:
  using BasicTaskCreator<T>::BasicTaskCreator;

  void OnStart() override { CheckRetain(); }
  void OnEnterForeground() override { CheckRetain(); }
  void OnEnterBackground() override { UpdatePush(); }
  void OnApplicationQuit() override { UpdatePush(); }
  void OnRefreshPush() override { UpdatePush(); }

 private:
  virtual void UpdatePush() = 0;
  virtual void CheckRetain() = 0;
};

}  // namespace patience
