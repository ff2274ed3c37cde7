#pragma once

#include "tasks/tasks_mgr.h"

namespace patience {

/// One object of every task of the game, in the order in which their hooks run.
TasksMgr::OwnedTasks CreateAllTasks();

}  // namespace patience
