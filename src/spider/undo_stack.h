#pragma once

#include <vector>

#include "spider/rules/board/undo_action.h"

namespace patience::Spider {

class CardStack;
class SpiderTable;

/// A table's record of what was done, for taking it back.
class UndoStack {
 public:
  explicit UndoStack(SpiderTable& table) : m_cardTable(table) {}

  /// Oldest first.
  std::vector<UndoAction> Stack;

  void AddMoveOfCards(int cardCount, const CardStack& stackSrc, const CardStack& stackDest,
                      bool revealedCard);
  void AddDealOneRowCards(int cardCount);
  void AddFinishOneCol(const CardStack& stackSrc, bool revealedCard);
  void Clear() { Stack.clear(); }

  /// Takes back the newest action. After a completed run, whatever completed it follows.
  void Undo();

 private:
  SpiderTable& m_cardTable;
};

}  // namespace patience::Spider
