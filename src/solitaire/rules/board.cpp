/*
 * Looks up piles by place, tests whether a card may be laid on one, and counts cards for the
 * rules.
 */
#include "solitaire/rules/board.h"

#include <utility>

namespace patience::Solitaire {

// A status other than the three tested here means the stock.
const Pile& Board::At(Place place) const {
  if (place.status == CardStatus::Table) return columns[place.column];
  if (place.status == CardStatus::Dest) return foundations[place.column];
  return place.status == CardStatus::Trans ? waste : stock;
}

// The cast is allowed because this board is not const, and it keeps the lookup in one place.
Pile& Board::At(Place place) { return const_cast<Pile&>(std::as_const(*this).At(place)); }

bool Board::Accepts(Place place, Face face) const {
  const Pile& pile = At(place);
  if (place.status == CardStatus::Table) {
    // Top needs a card, so the empty pile is handled first.
    if (pile.Empty()) return face.Rank() == kKing;
    return pile.Top().Rank() == face.Rank() + 1 && IsDifferentColor(pile.Top().Suit(), face.Suit());
  }
  if (place.status == CardStatus::Dest) {
    if (pile.Empty()) return face.Rank() == kAce;
    // A five of hearts needs the four of hearts on top.
    return pile.Top() == Face(face.Suit(), face.Rank() - 1);
  }
  return false;
}

int Board::FaceDownInColumns() const {
  int count = 0;
  for (const Pile& column : columns) count += column.FaceDown();
  return count;
}

int Board::OnFoundations() const {
  int count = 0;
  for (const Pile& foundation : foundations) count += foundation.Size();
  return count;
}

}  // namespace patience::Solitaire
