/*
 * Turns a deal number into a board: the unfinished runs are listed in order, shuffled by random
 * keys, then cut into stock, columns and opening row. Runs finished in advance skip the shuffle
 * and go straight to the completed cards. MakeDeal drives these steps with the run and row counts
 * of a DealShape.
 */
#include "spider/rules/deal/deal.h"

#include <algorithm>

#include "spider/rules/deal/subtractive_random.h"

namespace patience::Spider {
namespace {

// By special difficulty, from -1.
constexpr struct {
  // {4, 2} finishes four runs and leaves 52 cards: 20 for the stock, 22 for the columns and 10 for
  // the opening row.
  DealShape oneSuit;
  DealShape moreSuits;
} kOlderFlowShapes[] = {{{4, 2}, {4, 2}}, {{4, 2}, {5, 1}}, {{3, 3}, {4, 2}}, {{2, 4}, {2, 4}}};

// The runs from `first` up to `last`, each from Ace to King.
std::vector<Card> OrderedRuns(int suits, int first, int last, bool faceUp) {
  suits = std::clamp(suits, 1, kSuitCount);
  std::vector<Card> cards;
  for (int run = first; run < last; ++run) {
    for (int rank = 0; rank < kRunLength; ++rank) {
      cards.push_back({SuitOfRun(suits, run), static_cast<CardDefine::Value>(rank), faceUp});
    }
  }
  return cards;
}

}  // namespace

DealShape OlderFlowShape(int specialDifficult, int suits) {
  // Difficulty -1 reads row 0 and 2 reads row 3; anything outside gives the full game.
  const int row = specialDifficult + 1;
  if (row < 0 || row >= std::ssize(kOlderFlowShapes)) return {};
  return suits == 1 ? kOlderFlowShapes[row].oneSuit : kOlderFlowShapes[row].moreSuits;
}

int CompareCards(const ShuffledCard& a, const ShuffledCard& b) {
  return (a.RandomSeed > b.RandomSeed) - (a.RandomSeed < b.RandomSeed);
}

std::vector<Card> ShuffleSpecialGame(int dealNumber, int suits, int nFinishRowCount) {
  SubtractiveRandom random(dealNumber);
  std::vector<Card> cards = OrderedRuns(suits, nFinishRowCount, kRunCount, false);
  std::vector<ShuffledCard> keyed;
  for (const Card& card : cards) keyed.push_back({card, random.NextDouble()});
  // Stable, so cards with equal keys stay in run order and a deal number gives one layout only.
  std::ranges::stable_sort(keyed,
                           [](const auto& a, const auto& b) { return CompareCards(a, b) < 0; });
  std::ranges::transform(keyed, cards.begin(), &ShuffledCard::card);
  return cards;
}

Board ProcessSpecialDeals(const std::vector<Card>& cards, int nExtraRowCount) {
  Board board;
  auto next = cards.begin();
  for (int row = 0; row < nExtraRowCount; ++row, next += StackCount) {
    board.stock.emplace_back(next, next + StackCount);
  }
  const auto openingRow = cards.end() - StackCount;
  // The loop ends only on meeting openingRow exactly, so `cards` must hold at least nExtraRowCount
  // + 1 rows of ten.
  for (int dealt = 0; next != openingRow; ++dealt)
    board.columns[dealt % StackCount].push_back(*next++);
  board.stock.emplace_back(openingRow, cards.end());
  return board;
}

Board MakeDeal(int dealNumber, int suits, DealShape shape) {
  Board board = ProcessSpecialDeals(ShuffleSpecialGame(dealNumber, suits, shape.finishedRuns),
                                    shape.stockRows);
  board.completed = OrderedRuns(suits, 0, shape.finishedRuns, true);
  return board;
}

}  // namespace patience::Spider
