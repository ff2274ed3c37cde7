/*
 * Chooses the card that the magic wand fetches by looking at what each foundation needs next. An
 * empty foundation takes priority, and otherwise the choice weighs rank against whether a card is
 * hidden from play.
 */
#include "solitaire/rules/wand.h"

#include <algorithm>

namespace patience::Solitaire {
namespace {

// The card's place from the bottom, or the pile's size when it lies elsewhere.
int IndexIn(const Pile& pile, Face face) {
  return static_cast<int>(std::ranges::find(pile.Cards(), face) - pile.Cards().begin());
}

Face FirstMissingAce(const Board& board) {
  const auto started = [&](int suit) {
    return std::ranges::any_of(board.foundations, [&](const Pile& pile) {
      return !pile.Empty() && pile.Top().Suit() == suit;
    });
  };
  // Ends within the four suits, because the caller comes here only with an empty foundation, so at
  // most three suits have been started.
  int suit = 1;
  while (started(suit)) ++suit;
  return {suit, kAce};
}

}  // namespace

std::optional<Face> NextInSuit(Face face) {
  if (face.Rank() == kKing) return std::nullopt;
  return Face(face.Suit(), face.Rank() + 1);
}

bool CanPull(const Board& board, Face face) {
  // A card outside the waste has the pile's size as its index, which makes the depth 0.
  const int depth = board.waste.Size() - IndexIn(board.waste, face);  // 1 is the top
  if (depth > 0) return depth == 2 || depth > 3;
  const auto hides = [&](const Pile& pile) { return IndexIn(pile, face) < pile.FaceDown(); };
  return hides(board.stock) || std::ranges::any_of(board.columns, hides);
}

std::optional<WandChoice> ChooseWandCard(const Board& board) {
  std::optional<WandChoice> choice;
  for (int i = 0; i < kSuits; ++i) {
    if (board.foundations[i].Empty()) return WandChoice{FirstMissingAce(board), i};
    const auto next = NextInSuit(board.foundations[i].Top());
    if (!next) continue;
    // The first candidate needs no test. If the foundations need a 6 and then a 4, the 4 replaces
    // the 6 only when it is hidden.
    if (!choice || (CanPull(board, *next) && next->Rank() < choice->face.Rank())) {
      choice = WandChoice{*next, i};
    }
  }
  return choice;
}

}  // namespace patience::Solitaire
