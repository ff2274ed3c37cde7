/*
 * Finds what can be done on a board without changing it: where given cards may go, which moves to
 * propose, what the stock does, and whether the game is stuck or can finish by itself.
 * `Board::Accepts` decides if a card fits a pile, and the code here adds limits on which moves are
 * offered. The order of the results is their priority.
 */
#include "solitaire/rules/moves.h"

#include <algorithm>

namespace patience::Solitaire {
namespace {

void AddFirstFoundation(const Board& board, Place from, std::vector<Move>& moves) {
  const Pile& pile = board.At(from);
  if (pile.Empty()) return;
  // Stops at the first foundation that accepts, so a card that several would take still gives one
  // move.
  for (int i = 0; i < kSuits; ++i) {
    if (!board.Accepts(Foundation(i), pile.Top())) continue;
    moves.push_back({from, Foundation(i)});
    return;
  }
}

void AddColumns(const Board& board, Place from, int count, std::vector<Move>& moves) {
  const Pile& pile = board.At(from);
  if (count == 0 || count > pile.Size()) return;
  // Moving a whole column to an empty one would only swap the two, and proposing it would keep
  // `IsStuck` from ever being true.
  const bool wholeColumn = from.status == CardStatus::Table && count == pile.Size();
  for (int i = 0; i < kColumns; ++i) {
    if (Column(i) == from || (wholeColumn && board.columns[i].Empty())) continue;
    if (board.Accepts(Column(i), pile[pile.Size() - count])) {
      moves.push_back({from, Column(i), count});
    }
  }
}

}  // namespace

std::vector<Place> LegalPlaces(const Board& board, Place from, int count) {
  const Pile& pile = board.At(from);
  // Face-down cards stay out of reach, and a count of 0 would index past the top card.
  if (count < 1 || count > pile.FaceUp()) return {};
  const Face face = pile[pile.Size() - count];

  std::vector<Place> places;
  const auto add = [&](Place to) {
    if (to != from && board.Accepts(to, face)) places.push_back(to);
  };
  if (count == 1 && from.status != CardStatus::Dest) {
    for (int i = 0; i < kSuits; ++i) add(Foundation(i));
  }
  for (int i = 0; i < kColumns; ++i) add(Column(i));
  return places;
}

std::vector<Move> FindMoves(const Board& board) {
  std::vector<Move> moves;
  for (int i = 0; i < kColumns; ++i) AddFirstFoundation(board, Column(i), moves);
  AddFirstFoundation(board, kWaste, moves);
  for (int i = 0; i < kColumns; ++i) AddColumns(board, Column(i), board.columns[i].FaceUp(), moves);
  AddColumns(board, kWaste, 1, moves);
  return moves;
}

std::optional<Move> StockMove(const Board& board, int drawCount) {
  if (!board.stock.Empty()) return Move{kStock, kWaste, std::min(drawCount, board.stock.Size())};
  if (!board.waste.Empty()) return Move{kWaste, kStock, board.waste.Size()};
  return std::nullopt;
}

bool IsStuck(const Board& board, int turned) {
  // `FindMoves` leaves out presses on the stock, so an empty list means little until the undealt
  // cards have all been turned.
  return turned >= board.Undealt() && FindMoves(board).empty();
}

bool CanAutoFinish(const Board& board, int drawCount) {
  // With the columns face up, only undealt cards can be out of reach. Drawing singly brings up
  // each of them, and a lone one is never covered.
  return board.FaceDownInColumns() == 0 && (drawCount == 1 || board.Undealt() <= 1);
}

}  // namespace patience::Solitaire
