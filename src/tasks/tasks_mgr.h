#pragma once

#include "framework/singleton.h"

namespace patience {

// TODO: the task scheduler.
class TasksMgr final : public Halvo::TMonoSingleton<TasksMgr> {};

}  // namespace patience
