#pragma once

#include <optional>

#include "solitaire_solver/play.h"

namespace patience::Solitaire {

// Searches for a short win, knowing the face-down cards. The same board always gives the same
// answer. Nothing means that no win was found within the search's budget, not that none exists.
std::optional<Solution> Solve(const Board& board, int drawCount);

}  // namespace patience::Solitaire
