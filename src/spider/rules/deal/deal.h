// From a deal number to the cards on the table. The boards made here still hold the opening row as
// their last stock row.
#pragma once

#include <vector>

#include "spider/rules/board/board.h"

namespace patience::Spider {

inline constexpr int kFullStockRows = ExtrasCount - 1;

// How much of a full game a deal holds. The default is the full game of the newer flow.
struct DealShape {
  int finishedRuns = 0;
  int stockRows = kFullStockRows;

  bool operator==(const DealShape&) const = default;
};

// The older flow shortens a game by finishing runs in advance.
DealShape OlderFlowShape(int specialDifficult, int suits);

struct ShuffledCard {
  Card card;
  double RandomSeed = 0;
};

// -1, 0 or 1 by the shuffle keys.
int CompareCards(const ShuffledCard& a, const ShuffledCard& b);

// The cards that are not finished in advance, face down, in dealing order.
std::vector<Card> ShuffleSpecialGame(int dealNumber, int suits, int nFinishRowCount);

// Fills the stock from the front of `cards`, then the columns; the last ten are the opening row.
Board ProcessSpecialDeals(const std::vector<Card>& cards, int nExtraRowCount);

Board MakeDeal(int dealNumber, int suits, DealShape shape = {});

// The cards of the developer's deal, a full game of four suits that is quickly won.
std::vector<Card> GetTestGame();

}  // namespace patience::Spider
