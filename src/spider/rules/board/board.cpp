/*
 * Tests moves on a plain board, plays them and takes them back. Play and DealRow change the board
 * without checking, so the caller must test first. They and FinishRuns answer records that
 * TakeBack reverses, newest first. TakeBack does check, and a refused record leaves the board as
 * it was.
 */
#include "spider/rules/board/board.h"

#include <algorithm>
#include <set>
#include <span>

namespace patience::Spider {
namespace {

bool IsColumn(int index) { return index >= 0 && index < StackCount; }

// Keeps the order of the cards. The two vectors must differ, because inserting a vector's own
// range into itself is undefined; IsLegal and TakeBack refuse a move onto its own column.
void Transfer(std::vector<Card>& from, int count, std::vector<Card>& to) {
  to.insert(to.end(), from.end() - count, from.end());
  from.erase(from.end() - count, from.end());
}

// True when that turned a card.
bool RevealLast(Column& column) {
  if (column.empty() || column.back().faceUp) return false;
  return column.back().faceUp = true;
}

// A column of 6 cards with 2 face down has 4 open ones, so counts 1 to 4 pass. This relies on the
// face-down cards lying first.
bool EndsFaceUp(const Column& column, int count) {
  return count >= 1 && count <= CountOf(column) - GetCountOfHiddenCards(column);
}

// Puts the last cards of `pile` back on the column that they left.
bool ReturnToSource(Board& board, const UndoAction& action, std::vector<Card>& pile) {
  if (!IsColumn(action.SourceStack) || !EndsFaceUp(pile, action.CardCount)) return false;
  Column& source = board.columns[action.SourceStack];
  if (action.RevealedCard) {
    if (source.empty()) return false;
    source.back().faceUp = false;
  }
  Transfer(pile, action.CardCount, source);
  // If the returned cards were all that lay open in the pile, the card now last is turned, so that
  // a pile with cards left ends face up.
  RevealLast(pile);
  return true;
}

bool ReturnRow(Board& board, int count) {
  if (count < 1 || count > StackCount || std::ssize(board.stock) >= ExtrasCount) return false;
  const auto dealt = std::span(board.columns).first(count);
  // Tested for all the dealt columns before the first card is lifted, so a refusal cannot leave
  // half a row returned.
  if (std::ranges::any_of(dealt, &Column::empty)) return false;
  auto& row = board.stock.emplace_back();
  for (Column& column : dealt) {
    Transfer(column, 1, row);
    row.back().faceUp = false;
    RevealLast(column);
  }
  return true;
}

}  // namespace

std::vector<Card> Board::AllCards() const {
  std::vector<Card> cards = completed;
  for (const auto& column : columns) cards.insert(cards.end(), column.begin(), column.end());
  for (const auto& row : stock) cards.insert(cards.end(), row.begin(), row.end());
  return cards;
}

int Board::CountSuits() const {
  std::set<CardDefine::Suit> suits;
  for (const Card& card : AllCards()) suits.insert(card.suit);
  return static_cast<int>(suits.size());
}

// The order of the checks matters: the indices must be valid before they are used, and CanTouch
// must accept the position before At reads the card there.
bool Board::IsLegal(Move move) const {
  return IsColumn(move.from.column) && IsColumn(move.to) && move.to != move.from.column &&
         CanTouch(columns[move.from.column], move.from.position) &&
         CanMoveCardToStack(At(move.from), columns[move.to]);
}

bool Board::HasEmptyColumn() const { return std::ranges::any_of(columns, &Column::empty); }

bool Board::HasOnlyWholeRuns() const {
  return std::ranges::all_of(
      columns, [](const Column& column) { return GetTopOfSequentialRun(column) <= 0; });
}

bool Board::IsWon() const {
  return CountOf(completed) == kCardCount || std::ranges::all_of(columns, &Column::empty);
}

UndoAction Board::Play(Move move) {
  Column& source = columns[move.from.column];
  const int count = CountOf(source) - move.from.position;
  Transfer(source, count, columns[move.to]);
  return {UndoAction::Type::Move, count, move.from.column, move.to, RevealLast(source)};
}

// The stock must hold a row. Its card i goes to column i, and ReturnRow collects in the same
// order, so the row comes back as it was.
UndoAction Board::DealRow() {
  const int count = CountOf(stock.back());
  for (int i = 0; i < count; ++i) {
    columns[i].push_back(stock.back()[i]);
    RevealLast(columns[i]);
  }
  stock.pop_back();
  return {UndoAction::Type::DealRow, count};
}

std::vector<UndoAction> Board::FinishRuns() {
  std::vector<UndoAction> actions;
  for (int i = 0; i < StackCount; ++i) {
    // Removing one run can lay bare another complete one, so the same column is tested again.
    while (ContainsCompleteRun(columns[i])) {
      Transfer(columns[i], kRunLength, completed);
      actions.push_back({UndoAction::Type::FinishRun, kRunLength, i, UndoAction::kNoStack,
                         RevealLast(columns[i])});
    }
  }
  return actions;
}

bool Board::TakeBack(const UndoAction& action) {
  switch (action.MoveType) {
    case UndoAction::Type::Move:
      return IsColumn(action.DestStack) && action.DestStack != action.SourceStack &&
             ReturnToSource(*this, action, columns[action.DestStack]);
    case UndoAction::Type::DealRow: return ReturnRow(*this, action.CardCount);
    case UndoAction::Type::FinishRun:
      // The completed cards work as a stack: the last thirteen belong to the run finished last, so
      // these records must be undone in reverse order.
      return action.CardCount == kRunLength && ReturnToSource(*this, action, completed);
  }
  return false;
}

}  // namespace patience::Spider
