/*
 * Carries out the undo of a move, a dealt row and a completed run, and handles the undo button. A
 * long press repeats the ordinary click, so both take the same checks. UndoStack decides which
 * revert method runs. Each one charges the undo cost, but only moves and deals count as a further
 * move; a returned run does not.
 */
#include <numeric>

#include "engine/ui/button.h"
#include "framework/event_system.h"
#include "framework/log.h"
#include "gameflow/game_data.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using CardDefine::AtPlayerSpeed;

constexpr float kUndoRepeat = 0.2f;

void TurnLastCardDown(const CardStack& stack) {
  if (SpiderCard* last = stack.GetLastCard()) {
    last->SetVisible(false, true);
    last->SetCanTouch(false);
  }
}

}  // namespace

void SpiderTable::OnClickUndo() {
  if (IsInputLocked()) return;
  // The list was built for taps on the board that is about to change.
  m_previewClickCardMatchList.clear();
  RunAfterAdBreak(Operation::clickMenu, [this] {
    StopHint();
    Halvo::Send(Halvo::eGameMessage::TriggerLoseHint, false);
    m_listUndoStack.Undo();
  });
}

void SpiderTable::OnTriggerPressUndo(bool bStartPress) {
  m_bPressUndoButton = bStartPress;
  if (!bStartPress) return CancelTimer(m_nAutoLongPressUndoTimer);
  // A second press signal must not start another timer beside the running one.
  if (m_nAutoLongPressUndoTimer != kNoTimer) return;
  m_nAutoLongPressUndoTimer = Repeat(kUndoRepeat, [this] {
    if (!m_bPauseGame && m_bPressUndoButton) OnClickUndo();
  });
}

// The source is where the cards lie now, and the destination is the column they originally left.
void SpiderTable::MoveCardsWithoutChecking(CardStack& stackSrc, int posSrc, CardStack& stackDest,
                                           bool bRevealCard) {
  StartForbiddenOperationTimer(kMoveLock);
  if (!stackSrc.CanPickupRun(posSrc))
    Halvo::Log::e("Asked to move cards that are not in sequential run - bug?");
  // Has to happen before CarryRun, while the card that the move revealed is still the last one.
  // Afterwards a returning card would be turned down.
  if (bRevealCard) TurnLastCardDown(stackDest);
  for (const auto& card : stackSrc.GetCards(posSrc))
    card->ChangeSortingOrder(SpiderCard::kLift, true);
  CarryRun(stackSrc, posSrc, stackDest, true);
  stackSrc.RevealLastCard();
  m_pGameData->AddOneMove();
  m_pGameData->AddScore(-kUndoCost);
  if (bRevealCard) m_pGameData->AddScore(-RevealScore(m_nSuitHardCount));
}

void SpiderTable::RevertCardToExtraArea(int cardCount) {
  constexpr float kFlight = 0.1f, kStagger = 0.01f;
  // Read before any card returns: with 2 rows left, indexes 0 and 1 are taken and the returning
  // row becomes 2.
  const int row = CountOfExtraDealingsLeft();
  std::vector<int> columns(cardCount);
  std::iota(columns.begin(), columns.end(), 0);
  for (const int column : columns) {
    CardStack& stack = GetStack(column);
    // The first cardCount columns must each hold a card, since the pointer is used unchecked.
    SpiderCard& card = *stack.GetLastCard();
    stack.RemoveRange(stack.Count() - 1, 1);
    stack.RevealLastCard();
    card.SetVisible(false, true);
    PutInStock(card, row, /*orderLater=*/true);
    // The last column leaves first. With 10 cards, column 9 waits 0.01 s and column 0 waits 0.1 s,
    // before scaling to the player's speed.
    card.FlyTo({0, 0}, AtPlayerSpeed(kFlight))
        .SetDelay(AtPlayerSpeed((cardCount - column) * kStagger))
        .OnComplete(&card, [&card, row] { card.ChangeSortingOrder(StockOrder(row), false); });
  }
  FixOverHeightSoon(columns);
  // Must precede MakeRoomForReturnedRow, which may set the highlight's width outright; the other
  // way round, the row would be added twice.
  WidenStockHighlight(1);
  MakeRoomForReturnedRow();
  m_pGameData->AddOneMove();
  m_pGameData->AddScore(-kUndoCost);
  m_view.m_buttonUseMagic->node().SetActive(false);
}

void SpiderTable::RevertCompletedStack(CardStack& stackDest, bool bRevealCard) {
  StartForbiddenOperationTimer(kMoveLock);
  // Only whole runs can go back. A count that is no multiple means that a run is still landing.
  if (m_listCompleted.empty() || m_listCompleted.size() % kRunLength != 0) return;
  // Copied out, because the resize below drops these entries.
  const CardList run(m_listCompleted.end() - kRunLength, m_listCompleted.end());
  // Cards still on their way to the slot land first, or their landing would hide them in the
  // column.
  for (const auto& card : run) card->CompleteAnimations();

  if (bRevealCard) TurnLastCardDown(stackDest);
  m_listCompleted.resize(m_listCompleted.size() - kRunLength);
  for (int order = SpiderCard::kLift; const auto& card : run) {
    card->node().SetActive(true);
    card->ChangeSortingOrder(order++, false);
  }
  Receive(stackDest, run, true);
  FixOverHeightSoon({stackDest.Index()});
  m_pGameData->AddScore(-kUndoCost);
  m_pGameData->AddScore(-RunScore(m_nSuitHardCount));
  // The returned run has to be completed again before the game can be won.
  ++m_nNeedFinishCount;
}

}  // namespace patience::Spider
