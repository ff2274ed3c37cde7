#pragma once

#include "spider_solver/solver.h"

namespace patience::Spider {

// Plays like a beginner who does what the hint button says: its first move, else the run nearest
// the top of a column into an empty one, else a new row. This player never sees a face-down card,
// never plans and never undoes, so a deal won this way is an easy one. None when it is lost.
std::optional<Solution> PlayCasually(Board board);

}  // namespace patience::Spider
