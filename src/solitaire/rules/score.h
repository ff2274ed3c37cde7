#pragma once

#include "solitaire/rules/card_status.h"

namespace patience::Solitaire {

inline constexpr int DEST_SCORE = 10;        // a card reaches a foundation
inline constexpr int TABLE_ADD_SCORE = 5;    // a waste card joins a column; a column card turns up
inline constexpr int TABLE_SUB_SCORE = -15;  // a foundation card goes back to a column
inline constexpr int EXCHANGE_SCORE = -100;  // the waste is turned back into the stock
inline constexpr int REVERT_SCORE = -2;      // each undo

// What a move between two kinds of pile scores, apart from the card that it may uncover.
constexpr int MoveScore(CardStatus from, CardStatus to) {
  if (to == CardStatus::Dest) return DEST_SCORE;
  if (to == CardStatus::Pile) return EXCHANGE_SCORE;
  if (from == CardStatus::Trans) return TABLE_ADD_SCORE;
  if (from == CardStatus::Dest) return TABLE_SUB_SCORE;
  return 0;
}

}  // namespace patience::Solitaire
