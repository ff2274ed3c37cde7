// The tables of the guided game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "spider/rules/board/board.h"

namespace patience::Spider {

// A deal of spades. Its lists hold values from 1 (Ace) to 13 (King); entry j belongs to column
// j mod 10, and 0 stands for no card.
struct TDSpiderGuideDealData {
  int id = 0;
  int finishRowCount = 0;
  // In dealing order.
  std::vector<std::string> extraCards;
  std::vector<std::string> tableBackCards;
  std::vector<std::string> tableFrontCards;
};

// One step. Columns and positions count from 1.
struct TDSpiderGuideMovesData {
  int id = 0;
  int startStackIndex = 0;
  int cardPos = 0;
  int endStackIndex = 0;
  bool onlyDrag = false;
  std::string hintText;
};

// The columns and the stock of a guided deal; it has no opening row.
Board MakeGuideDeal(const TDSpiderGuideDealData& deal);

// The move that a step asks for; none when it asks for a row.
std::optional<Move> GuideMove(const TDSpiderGuideMovesData& step);

}  // namespace patience::Spider
