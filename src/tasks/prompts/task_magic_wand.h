#pragma once

#include "tasks/basic_task.h"

namespace patience {

/// Remembers whether the magic wand's free first use is still to come.
class TaskMagicWand final : public BasicTaskCreator<TaskMagicWand> {
 public:
  TaskMagicWand() : BasicTaskCreator(Halvo::eTaskID::MagicWand, "MagicWand") {}

  bool isFirstUse() const { return GetSettingBool("IsFirstUse", true); }
  void set_isFirstUse(bool value) { SetSettingBool("IsFirstUse", value); }
};

}  // namespace patience
