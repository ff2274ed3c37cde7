#pragma once

#include <optional>
#include <vector>

#include "solitaire/rules/board.h"

namespace patience::Solitaire {

// The top `count` cards of one pile going to another.
struct Move {
  Place from;
  Place to;
  int count = 1;

  bool operator==(const Move&) const = default;
};

// Every place that takes the top `count` cards of `from`, in the order in which a tap or a drop
// tries them: foundations before columns, each from the first.
std::vector<Place> LegalPlaces(const Board& board, Place from, int count);

// The moves that hints and auto-play propose, best first: column to foundation, waste to
// foundation, a column's whole face-up run to another column, waste to column.
std::vector<Move> FindMoves(const Board& board);

// What a press on the stock does: draws up to `drawCount` cards or, when the stock is empty, turns
// the waste back. Nothing when both are empty.
std::optional<Move> StockMove(const Board& board, int drawCount);

// True when no move is proposed although every undealt card has been turned; `turned` counts the
// cards drawn since the last useful move.
bool IsStuck(const Board& board, int turned);

// Whether auto-play is sure to win from here. Drawing three can skip a card for ever.
bool CanAutoFinish(const Board& board, int drawCount);

}  // namespace patience::Solitaire
