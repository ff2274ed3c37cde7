#pragma once

#include <optional>
#include <vector>

#include "spider/rules/moves/replay.h"

namespace patience::Spider {

// Moves and row deals that win a game. A complete run leaves by itself after the step that made it.
using Solution = std::vector<Step>;

// A new deal as the player first sees it, with its opening row turned up.
Board Opened(Board deal);

// Plays a step and takes off the runs that it completes; answers what takes all that back.
std::vector<UndoAction> PlayStep(Board& board, const Step& step);

// Whether every step is legal and the last leaves all runs completed.
bool Wins(Board board, const Solution& solution);

// A best-first search that sees the face-down cards. It gives up after looking at `maxPositions`.
std::optional<Solution> Solve(const Board& board, int maxPositions = 200'000);

}  // namespace patience::Spider
