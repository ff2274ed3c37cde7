/*
 * Keeps the player's actions as small records of counts and column indexes, and takes back the
 * newest by calling the table's revert methods. Undoing a finished run goes on to undo the entry
 * below it.
 */
#include "spider/undo_stack.h"

#include "spider/spider_table.h"

namespace patience::Spider {

using Type = UndoAction::Type;

void UndoStack::AddMoveOfCards(int cardCount, const CardStack& stackSrc, const CardStack& stackDest,
                               bool revealedCard) {
  Stack.push_back({Type::Move, cardCount, stackSrc.Index(), stackDest.Index(), revealedCard});
}

void UndoStack::AddDealOneRowCards(int cardCount) { Stack.push_back({Type::DealRow, cardCount}); }

void UndoStack::AddFinishOneCol(const CardStack& stackSrc, bool revealedCard) {
  Stack.push_back(
      {Type::FinishRun, kRunLength, stackSrc.Index(), UndoAction::kNoStack, revealedCard});
}

void UndoStack::Undo() {
  SpiderTable& table = m_cardTable;
  if (Stack.empty() || table.IsWandAtWork() || table.IsGameOver()) return;
  table.PutBackPickedUpRun();
  // Copied, since a reference would dangle after the pop.
  const UndoAction action = Stack.back();
  Stack.pop_back();
  switch (action.MoveType) {
    case Type::FinishRun:
      table.RevertCompletedStack(table.GetStack(action.SourceStack), action.RevealedCard);
      // The next undo waits for the run to travel back. Several finished runs in a row are undone
      // one after another this way.
      table.Later(CardDefine::GetActionTime(CardDefine::Action::Move), [this] { Undo(); });
      break;
    case Type::DealRow: table.RevertCardToExtraArea(action.CardCount); break;
    case Type::Move: {
      CardStack& joined = table.GetStack(action.DestStack);
      // The moved cards are the column's last ones: 8 cards with 3 moved start at position 5.
      table.MoveCardsWithoutChecking(joined, joined.Count() - action.CardCount,
                                     table.GetStack(action.SourceStack), action.RevealedCard);
    }
  }
  table.SaveGame();
}

}  // namespace patience::Spider
