/*
 * Plays whole games on a copy of the board. Wins and FollowHints both send each move through
 * Survives, which applies it with Play and keeps the count of turned cards. Play checks nothing,
 * so Wins asks IsLegal first, while FollowHints takes its moves from FindMoves or, failing those,
 * StockMove.
 */
#include "solitaire_solver/play.h"

#include <algorithm>

namespace patience::Solitaire {
namespace {

bool UsesStock(const Move& move) { return move.from == kStock || move.to == kStock; }

bool IsLegal(const Board& board, int drawCount, const Move& move) {
  if (UsesStock(move)) return move == StockMove(board, drawCount);
  if (move.count > 1 && move.from.status != CardStatus::Table) return false;
  return std::ranges::count(LegalPlaces(board, move.from, move.count), move.to) > 0;
}

// Plays a step and keeps the count of turned cards as the table does. False when the game is lost.
bool Survives(Board& board, const Move& move, int& turned) {
  Play(board, move);
  // Any move but a draw resets the count, even turning the waste back: two draws of 3 give 6, then
  // a recycle gives 0.
  turned = move.from == kStock ? turned + move.count : 0;
  return !UsesStock(move) || !IsStuck(board, turned);
}

}  // namespace

void Play(Board& board, const Move& move) {
  Pile& from = board.At(move.from);
  Pile& to = board.At(move.to);
  if (UsesStock(move)) {
    // Moving one card at a time reverses them, so the last one drawn lies on top.
    for (int i = 0; i < move.count; ++i) to.Push(from.Pop(), move.to == kWaste);
    return;
  }
  // The run is copied lowest card first, which keeps its order.
  for (const Face face : from.Cards().last(move.count)) to.Push(face);
  for (int i = 0; i < move.count; ++i) from.Pop();
  from.TurnTopUp();
}

bool Wins(Board board, int drawCount, std::span<const Move> steps) {
  int turned = 0;
  for (const Move& move : steps) {
    if (!IsLegal(board, drawCount, move) || !Survives(board, move, turned)) return false;
  }
  return board.IsWon();
}

std::optional<Solution> FollowHints(Board board, int drawCount) {
  Solution steps;
  for (int turned = 0; !board.IsWon();) {
    const auto hints = FindMoves(board);
    const auto move = hints.empty() ? StockMove(board, drawCount) : hints.front();
    if (!move || !Survives(board, *move, turned)) return std::nullopt;
    steps.push_back(*move);
  }
  return steps;
}

}  // namespace patience::Solitaire
