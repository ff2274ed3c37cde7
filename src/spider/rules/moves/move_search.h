// The moves on the table, and which of them a tap and the autoplay take.
#pragma once

#include <optional>
#include <vector>

#include "spider/rules/board/board.h"

namespace patience::Spider {

// A move code is a destination column plus these offsets; a higher code is a better move.
inline constexpr int kCodeLongerRun = 100;
inline constexpr int kCodeSameSuit = 1000;
inline constexpr int kCodeBest = kCodeLongerRun + kCodeSameSuit;
inline constexpr int kCodeCompletesRun = 10000;

constexpr int DestinationOf(int code) { return code % kCodeLongerRun; }

// A card and the codes of the columns that take it.
struct Match {
  Place card;
  std::vector<int> codes;

  bool operator==(const Match&) const = default;
};

// The moves of the top card of one column's run onto other cards. Runs are never split here, and
// empty columns are never offered.
std::optional<Match> GetMatchStacks(const Columns& columns, int column);

// The same for all columns, in their order.
std::vector<Match> GetAutoMatchStacks(const Columns& columns);

// The moves of a card to columns other than `clickStack`; failing those, that column's moves.
std::optional<Match> GetAutoMatchStacks(const Columns& columns, Place card, int clickStack,
                                        bool withEmptyColumns);

// What a tap falls back on: every column that takes the card, empty ones included.
Match GetClickCardMatchStacks(const Columns& columns, Place card);

struct Tap {
  Place card;
  // The column under the pointer, if any.
  std::optional<int> column;
  bool withEmptyColumns = false;
};

// The move that a tap makes. `remembered` holds the codes that earlier taps left unused; a tap
// beside the columns takes the best of them.
std::optional<Move> ChooseTapMove(const Columns& columns, const Tap& tap,
                                  std::vector<int>& remembered);

// The first move onto the same suit, else the first move.
std::optional<Move> ChooseAutoMove(const Columns& columns);

// No row to deal, no empty column, and no run that fits on another card.
bool IsLost(const Board& board);

}  // namespace patience::Spider
