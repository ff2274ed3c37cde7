/*
 * Finds where cards can go and picks the move for a tap or the autoplay, or tells that none is
 * left. The searches return codes that hold grade and column in one number; the choosers compare
 * them and turn the winner back into a column. ChooseTapMove also keeps the unused codes in the
 * caller's `remembered` list for later taps.
 */
#include "spider/rules/moves/move_search.h"

#include <algorithm>

namespace patience::Spider {
namespace {

std::vector<int> SearchCodes(const Columns& columns, const Card& card, int skipped,
                             bool withEmptyColumns) {
  std::vector<int> codes;
  for (int i = 0; i < StackCount; ++i) {
    const Column& column = columns[i];
    if (i == skipped || !CanMoveCardToStack(card, column)) continue;
    if (column.empty()) {
      if (withEmptyColumns) codes.push_back(i);
    } else if (column.back().suit != card.suit) {
      codes.push_back(i);
    } else {
      // Column 4 gives 1104 when its last card is face up, else 104.
      codes.push_back(i + (column.back().faceUp ? kCodeBest : kCodeLongerRun));
    }
  }
  return codes;
}

// Prefers the longest run of the same suit, and among other suits the shortest.
std::optional<int> BestTapCode(const Columns& columns, const std::vector<int>& codes) {
  std::optional<int> best;
  int longest = 0;
  int shortest = 0;
  for (const int code : codes) {
    // A code must exceed the best so far before length is compared. Codes 2, 5 and 1107 over runs
    // of 3, 1 and 4 are taken in turn, and 1107 wins.
    if (best && code <= *best) continue;
    const int length = RunLength(columns[DestinationOf(code)]);
    if (code >= kCodeBest) {
      if (length <= longest) continue;
      longest = length;
    } else if (code < kCodeLongerRun) {
      if (shortest != 0 && length >= shortest) continue;
      shortest = length;
    }
    best = code;
  }
  return best;
}

std::optional<Move> TakeRememberedMove(const Columns& columns, Place card,
                                       std::vector<int>& remembered) {
  // Strips the column, so 1102 and 1107 tie and the earlier one is taken.
  const auto tier = [](int code) { return code - DestinationOf(code); };
  const auto best = std::ranges::max_element(remembered, {}, tier);
  if (best == remembered.end()) return std::nullopt;
  const int to = DestinationOf(*best);
  // Erased before the check: the table may have changed since the code was stored, and a code that
  // no longer fits is used up without a move.
  remembered.erase(best);
  if (!CanMoveCardToStack(columns[card.column][card.position], columns[to])) return std::nullopt;
  return Move{card, to};
}

}  // namespace

std::optional<Match> GetMatchStacks(const Columns& columns, int column) {
  const int top = GetTopOfSequentialRun(columns[column]);
  if (!CanTouch(columns[column], top)) return std::nullopt;
  auto codes = SearchCodes(columns, columns[column][top], column, false);
  if (codes.empty()) return std::nullopt;
  return Match{{column, top}, std::move(codes)};
}

std::vector<Match> GetAutoMatchStacks(const Columns& columns) {
  std::vector<Match> matches;
  for (int i = 0; i < StackCount; ++i) {
    if (auto match = GetMatchStacks(columns, i)) matches.push_back(std::move(*match));
  }
  return matches;
}

std::optional<Match> GetAutoMatchStacks(const Columns& columns, Place card, int clickStack,
                                        bool withEmptyColumns) {
  auto codes =
      SearchCodes(columns, columns[card.column][card.position], clickStack, withEmptyColumns);
  // The fallback looks at the top of the clicked column's run, so the card in the result can
  // differ from the one asked for.
  if (codes.empty()) return GetMatchStacks(columns, clickStack);
  return Match{card, std::move(codes)};
}

Match GetClickCardMatchStacks(const Columns& columns, Place card) {
  const Card& tapped = columns[card.column][card.position];
  // The cards of the run that would stay: with its top at 3 and a tap at 5, two. Only a longer run
  // at the destination earns kCodeLongerRun.
  const int leftBehind = card.position - GetTopOfSequentialRun(columns[card.column]);
  std::vector<int> codes;
  int longest = 0;
  int longestAt = 0;
  for (int i = 0; i < StackCount; ++i) {
    const Column& column = columns[i];
    if (i == card.column || !CanMoveCardToStack(tapped, column)) continue;
    int code = i;
    if (!column.empty() && column.back().suit == tapped.suit) code += kCodeSameSuit;
    if (const int length = RunLength(column); !column.empty() && length > leftBehind) {
      code += kCodeLongerRun;
      if (length > longest) {
        longest = length;
        longestAt = static_cast<int>(codes.size());
      }
    }
    codes.push_back(code);
  }
  // Brings the longest run to the front and keeps the order of the rest: {0, 104, 1107} with
  // longestAt 2 becomes {1107, 0, 104}.
  if (longest > 0)
    std::rotate(codes.begin(), codes.begin() + longestAt, codes.begin() + longestAt + 1);
  return {card, std::move(codes)};
}

std::optional<Move> ChooseTapMove(const Columns& columns, const Tap& tap,
                                  std::vector<int>& remembered) {
  if (!CanTouch(columns[tap.card.column], tap.card.position)) return std::nullopt;
  if (!tap.column) return TakeRememberedMove(columns, tap.card, remembered);

  auto match = GetAutoMatchStacks(columns, tap.card, *tap.column, tap.withEmptyColumns);
  if (!match) match = GetClickCardMatchStacks(columns, tap.card);
  const auto best = BestTapCode(columns, match->codes);
  if (!best) return std::nullopt;
  // Replaces what earlier taps left; a tap on a column that finds no move returns before this and
  // leaves the list alone.
  remembered = match->codes;
  std::erase(remembered, *best);
  return Move{match->card, DestinationOf(*best)};
}

std::optional<Move> ChooseAutoMove(const Columns& columns) {
  std::optional<Move> first;
  for (const Match& match : GetAutoMatchStacks(columns)) {
    for (const int code : match.codes) {
      const Move move{match.card, DestinationOf(code)};
      if (code >= kCodeSameSuit) return move;
      if (!first) first = move;
    }
  }
  return first;
}

bool IsLost(const Board& board) {
  // Empty columns need their own test, because GetAutoMatchStacks never offers them.
  return !board.IsWon() && board.stock.empty() && !board.HasEmptyColumn() &&
         GetAutoMatchStacks(board.columns).empty();
}

}  // namespace patience::Spider
