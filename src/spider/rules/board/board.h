#pragma once

#include <array>
#include <vector>

#include "spider/rules/board/column.h"
#include "spider/rules/board/undo_action.h"

namespace patience::Spider {

inline constexpr int StackCount = 10;
// Five stock rows and the opening row of a new deal.
inline constexpr int ExtrasCount = 6;

using Columns = std::array<Column, StackCount>;

// Where a card lies among the columns.
struct Place {
  int column = 0;
  int position = 0;

  bool operator==(const Place&) const = default;
};

// The run from a card to the end of its column goes to another column.
struct Move {
  Place from;
  int to = 0;

  bool operator==(const Move&) const = default;
};

// All the cards of a game at one moment, as a plain value. Deals and saved games are boards, the
// table describes itself as one to ask the rules, and the solver plays on one.
struct Board {
  Columns columns;
  // The filled rows only; the last is dealt next.
  std::vector<std::vector<Card>> stock;
  // Thirteen cards for each run, in the order of completion.
  std::vector<Card> completed;

  const Card& At(Place place) const { return columns[place.column][place.position]; }

  // Every card, wherever it lies.
  std::vector<Card> AllCards() const;
  int CountSuits() const;
  int RunsToFinish() const { return kRunCount - CountOf(completed) / kRunLength; }

  bool IsLegal(Move move) const;
  bool HasEmptyColumn() const;
  // Every column is empty or one run from its first card.
  bool HasOnlyWholeRuns() const;
  // Nothing is left but to join the runs.
  bool CanAutoWin() const { return stock.empty() && HasOnlyWholeRuns(); }
  // All cards are completed, or no column holds one.
  bool IsWon() const;

  // These answer the record that takes them back. Only `FinishRuns` removes a complete run.
  UndoAction Play(Move move);
  UndoAction DealRow();
  std::vector<UndoAction> FinishRuns();

  // False, with nothing changed, when the action cannot have been the last one on this board.
  bool TakeBack(const UndoAction& action);

  bool operator==(const Board&) const = default;
};

}  // namespace patience::Spider
