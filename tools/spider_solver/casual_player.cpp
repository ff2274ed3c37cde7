/*
 * Plays a deal by a fixed preference and records the steps. PlayCasually applies each answer of
 * NextStep to its own copy of the board until no run is left to finish, or gives up when no step
 * remains.
 */
#include "spider_solver/casual_player.h"

#include <algorithm>

#include "spider/rules/moves/hints.h"

namespace patience::Spider {
namespace {

std::optional<Move> MoveToEmptyColumn(const Columns& columns) {
  const auto empty = std::ranges::find_if(columns, &Column::empty);
  if (empty == columns.end()) return std::nullopt;
  std::optional<Move> best;
  for (int i = 0; i < StackCount; ++i) {
    const int top = GetTopOfSequentialRun(columns[i]);
    // A run from position 0 is a whole column; moving it would only change which column is empty.
    if (top > 0 && (!best || top < best->from.position)) {
      best = Move{{i, top}, static_cast<int>(empty - columns.begin())};
    }
  }
  return best;
}

std::optional<Step> NextStep(const Board& board) {
  if (const auto hints = GetHintCards(board.columns); !hints.empty())
    return Step{Step::Kind::Move, hints.front()};
  if (const auto move = MoveToEmptyColumn(board.columns)) return Step{Step::Kind::Move, *move};
  if (!board.stock.empty()) return Step{Step::Kind::Deal};
  return std::nullopt;
}

}  // namespace

std::optional<Solution> PlayCasually(Board board) {
  // With several suits the hints can lead in a circle.
  constexpr std::size_t kMostSteps = 400;
  Solution steps;
  while (board.RunsToFinish() > 0) {
    const auto step = NextStep(board);
    // Checked before playing, so a win in exactly 400 steps still counts.
    if (!step || steps.size() == kMostSteps) return std::nullopt;
    PlayStep(board, steps.emplace_back(*step));
  }
  return steps;
}

}  // namespace patience::Spider
