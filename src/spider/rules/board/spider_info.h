#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spider/rules/board/board.h"

namespace patience::Spider {

// A saved game and its text, ten fields joined by ";":
//
//   columns    suit,value,faceUp,column, for each card; "/" after each column
//   stock      suit,value,0,slot, for each card; "-count/" after each of the six slots
//   completed  suit,value,1, for each card
//   moves; score; seconds; deal number; special difficulty
//   undo list  0,count,from,to,revealed/ or 1,count/ or 2,13,from,revealed/ for each action
//   need-finish count
struct SpiderInfo {
  Board board;
  std::vector<UndoAction> m_listUndoStack;
  int m_nMoves = 0;
  int m_nScore = 0;
  int m_nPlayedTime = 0;
  int m_nGameNumber = 0;
  int m_nSpecialDifficult = -1;
  int m_nNeedFinishCount = kRunCount;

  std::string SaveToJson() const;

  // None unless the text is a game that can go on: numbers in range, the 104 cards of two whole
  // decks for the suits among them, and an undo list that can be taken back to its start.
  static std::optional<SpiderInfo> Parse(std::string_view text);

  bool operator==(const SpiderInfo&) const = default;
};

}  // namespace patience::Spider
