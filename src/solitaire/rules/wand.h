#pragma once

#include <optional>

#include "solitaire/rules/board.h"

namespace patience::Solitaire {

// The card that the magic wand fetches, and the foundation that it goes to.
struct WandChoice {
  Face face;
  int foundation = -1;

  bool operator==(const WandChoice&) const = default;
};

// The card that follows `face` on its foundation; nothing follows a King.
std::optional<Face> NextInSuit(Face face);

// Whether the card is hidden from play: face down, or in the waste either second from the top or
// below the three fanned cards.
bool CanPull(const Board& board, Face face);

// A missing Ace while a foundation is empty. Otherwise the next card of the first unfinished
// foundation, unless a later one needs a lower card that is hidden. Nothing on a won board.
std::optional<WandChoice> ChooseWandCard(const Board& board);

}  // namespace patience::Solitaire
