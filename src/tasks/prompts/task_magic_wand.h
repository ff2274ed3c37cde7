#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task.
class TaskMagicWand final : public Halvo::TSingleton<TaskMagicWand> {
 public:
  bool isFirstUse() const { return m_isFirstUse; }
  void set_isFirstUse(bool value) { m_isFirstUse = value; }
  bool m_isFirstUse = true;
};

}  // namespace patience
