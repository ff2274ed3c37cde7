// The moves that the hint button shows.
#pragma once

#include <optional>
#include <vector>

#include "spider/rules/board/board.h"

namespace patience::Spider {

// The useful moves, best first: those that complete a run, those onto the same suit, the others.
// A move that only trades one card for its equal is left out.
std::vector<Move> GetHintCards(const Columns& columns);

// The card that moving `item` uncovers. None when its column is one run from the first card, even
// for a card in the middle of that run.
std::optional<Place> GetNext(const Columns& columns, Place item);

}  // namespace patience::Spider
