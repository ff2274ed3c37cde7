/*
 * Carries a game from one move to the next. A move shifts the cards, scores, is noted for undo and
 * is saved; if it completes a run, the run is taken off after a delay, and its landing decides
 * whether the game ends or can be finished automatically. Most of these steps extend one shared
 * input lock, which the frame update counts down. Moves start from a pick-up, so the picked-up
 * cards and their column must be set before the run is played.
 */
#include "spider/spider_table.h"

#include "data/storage/file_mgr.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/log.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_mgr.h"
#include "rewards/wheel/button_spin.h"
#include "shell/screens/ui_mgr.h"
#include "spider/rules/moves/move_search.h"

namespace patience::Spider {
namespace {

using CardDefine::GetActionTime;
using Halvo::eGameMessage;

constexpr float kOpeningLock = 1.5f;
constexpr float kRowLock = 1;
constexpr float kAutoplayStartDelay = 2;
// The reward box is offered every so many seconds, drawn for each deal.
constexpr int kShortestBoxPeriod = 8;
constexpr int kLongestBoxPeriod = 15;

// Entries that are not numbers are dropped: "12,x,7" yields 12 and 7.
std::vector<int> ReadDealList(std::string_view resource) {
  std::vector<int> numbers;
  for (const auto& entry : FileMgr::ReadResourcesFile(resource, ',')) {
    if (const auto number = ParseInt(entry)) numbers.push_back(*number);
  }
  return numbers;
}

void OfferAutoWin() { Halvo::Send(eGameMessage::TriggerFinishHint, true); }

}  // namespace

SpiderTable::SpiderTable(Piles piles, View view)
    : CardTable(std::move(piles), "Cards"), m_view(std::move(view)) {}

void SpiderTable::OnCreate() {
  LayOutForWideScreen();
  CardTable::OnCreate();
  m_listEasyDeals = ReadDealList("SpiderDeals/SpiderEasy");
  m_listNormalDeals = ReadDealList("SpiderDeals/SpiderNormal");
  m_listHardDeals = ReadDealList("SpiderDeals/SpiderHard");
  ChangeLeftOrRightHand();
  m_view.buttonDeal->onClick.Add(this, &SpiderTable::OnClickDealNextRow);
  m_view.m_buttonUseMagic->onClick.Add(this, &SpiderTable::UseMagicToFinish);
  m_view.m_testButton->onClick.Add(this, &SpiderTable::OnClickTestDeal);
  m_view.m_testButton->node().SetActive(false);
}

void SpiderTable::OnFrame() {
  m_fForbiddenDelay = std::max(m_fForbiddenDelay - Time::Delta(), 0.f);
  if (m_fForbiddenDelay == 0) m_bForbiddenOperation = false;
  FitColumnsToRoom();
}

// An offer that shows or hides beside the bar changes a column's room. A column whose cards are on
// their way, or in the player's hand, is left to the move, which lays it out for the room it finds.
void SpiderTable::FitColumnsToRoom() {
  if (IsInputLocked() || !_cardsInAction.empty() || m_bDraging) return;
  for (CardStack& stack : m_listStacks) {
    const CardList cards = stack.GetCards();
    // An empty column passes this test as well, since there is no card to fail it.
    if (std::ranges::all_of(cards, [](const auto& card) { return card->TouchEnable(); }))
      stack.FitToRoom();
  }
}

void SpiderTable::OnDestroy() {
  m_nLastGameNumber = kNoDealNumber;
  CardTable::OnDestroy();
}

void SpiderTable::Reset() {
  for (int* timer : {&m_nAutoHintTimer, &m_nAutoLongPressUndoTimer, &m_nGuideMoveTimer,
                     &m_nGuideHintTimer, &m_nGuideFingerTimer, &m_nStartDealTimerID}) {
    CancelTimer(*timer);
  }
  StopHint();
  ForgetPickUp();
  CardTable::Reset();
  ResetStockLayout();

  m_bPressUndoButton = m_bPauseGame = m_bPauseByInterstitial = false;
  m_bAutoWin = m_bCanAutoWin = m_bShoweMagicWand = m_bShowBoxFinish = false;
  m_nUpdateTime = m_nShowFullScreenADCount = m_nGuideMoveStep = 0;
  m_nRandomShowBoxTime = Random().Range(kShortestBoxPeriod, kLongestBoxPeriod + 1);
  m_afterAdBreak = nullptr;
  _currentAction = CardAction::None;
  _currentStack = -1;
  m_view.m_buttonUseMagic->node().SetActive(false);
  m_view.m_goRewardBox->SetActive(false);
  m_view.m_spineFinger->SetActive(false);

  if (m_wandEffect) m_wandEffect->DestroyNow();
  // The wand is cleared before the bars return, and they are touched only if it was at work, so an
  // ordinary reset leaves them alone.
  if (std::exchange(m_wand, std::nullopt)) ShowBarsAroundWand(true);
  if (UIMgr::current() && !node().IsDoomed())
    UIMgr::current()->OpenDontDestroyPanel(eUIClassName::TopPanel);
  if (auto* top = TopPanel::Find()) top->TriggerGameTopMenuButton(true);
}

// Extends the time left instead of replacing it. From an idle table, a move adds 0.3 seconds and a
// run it completes adds its own delay on top, so input stays locked 0.3 seconds past that delay.
// Autoplay adds nothing and so never waits here.
void SpiderTable::StartForbiddenOperationTimer(float fRemoveForbiddenTime) {
  if (m_bRecording) return;
  m_fForbiddenDelay += fRemoveForbiddenTime;
  m_bForbiddenOperation = true;
}

void SpiderTable::OnClickDealNextRow() {
  // A guided step that has a card wants that card moved, so the stock refuses the tap; a step
  // without one accepts it.
  if (IsInputLocked() || (m_nGuideMoveStep != 0 && m_pGuideCard)) return;
  StopHint();
  m_view.m_imageHintDeal->node().SetActive(false);
  WidenStockHighlight(-1);
  const auto deal = [this] {
    dealCards(false);
    nextGuide();
  };
  // While the box is showing, the row is dealt at once with no ad break in front of it, and
  // dealing collects the box.
  if (m_view.m_goRewardBox->ActiveSelf()) {
    deal();
  } else {
    RunAfterAdBreak(Operation::dealCard, deal);
  }
}

void SpiderTable::dealCards(bool bStartDeal) {
  StopHint();
  if (m_listExtras.empty() && m_bRecording && !m_bExtraCardEmpty) return NoteEmptyStock();
  // Comes before the test for an empty stock, so the box can be collected even when there is no
  // row left to deal.
  if (!bStartDeal) CollectRewardBox();
  if (m_listExtras.empty()) return;

  // A lifted run goes back to its column before the row is taken, so that the new cards land on
  // complete columns.
  PutBackPickedUpRun();
  const int cardCount = TakeRow();
  // The opening row leaves here: it counts as no move, cannot be undone and is not saved at this
  // point.
  if (bStartDeal) return OpenDeal();
  m_pGameData->AddOneMove();
  StartForbiddenOperationTimer(kRowLock);
  FlyRow(cardCount);
  m_listUndoStack.AddDealOneRowCards(cardCount);
  SaveGame();
}

void SpiderTable::OpenDeal() {
  StartForbiddenOperationTimer(kOpeningLock);
  m_nAutoHintTimer = Repeat(1, [this] { UpdateEachOneSec(); });
  FlyOpeningDeal();
  // The timer is kept so that a reset within the delay can cancel it before it touches the next
  // game's stock.
  m_nStartDealTimerID = Later(kStockSettleDelay, [this] {
    SettleStock();
    if (ButtonSpin::IsFreeSpinGuideDue()) RefreshBoxOnExtraList();
  });
  if (m_bRecording) Later(kAutoplayStartDelay, [this] { OnClickHint(); });
}

bool SpiderTable::CanMoveCardToStack(const SpiderCard& card, const CardStack& stack) {
  return Spider::CanMoveCardToStack(card.Face(), stack.Faces());
}

void SpiderTable::MoveCards(CardStack& stackSrc, int posSrc, CardStack& stackDest, bool bAction) {
  if (posSrc < 0) return;
  SpiderCard& first = stackSrc.GetCard(posSrc);
  if (!stackSrc.CanPickupRun(posSrc))
    Halvo::Log::w("Asked to move cards that are not in a sequential run - bug?");
  if (!CanMoveCardToStack(first, stackDest))
    Halvo::Log::w("Asked to move cards to an invalid location - bug?");
  // Has to run while the destination still ends in the card that the run is about to cover.
  CelebrateSameSuit(first, stackDest);
  StartForbiddenOperationTimer(kMoveLock);

  // Counted before the run leaves the source: with 7 cards and a start at position 4, 3 cards
  // move.
  const int cardCount = stackSrc.Count() - posSrc;
  CarryRun(stackSrc, posSrc, stackDest, bAction && !m_bRecording);
  const bool revealed = stackSrc.RevealLastCard();
  if (revealed) {
    m_pGameData->AddScore(RevealScore(m_nSuitHardCount));
    if (!m_bGameOver && m_nGuideMoveStep != 0) HintMoveForGuide(1);
  }
  m_pGameData->AddOneMove();
  // The undo entry records whether a card was turned up, because taking the move back must also
  // turn that card down.
  m_listUndoStack.AddMoveOfCards(cardCount, stackSrc, stackDest, revealed);
  SaveGame();
  if (CheckCanAutoWin()) Later(GetActionTime(CardDefine::Action::Move), OfferAutoWin);
}

void SpiderTable::MoveToStack(SpiderCard& card, CardStack& destStack) {
  const auto place = Find(card);
  if (_dragInfo || !place) return;
  // Any earlier pick-up is put back first; selecting then records the column and cards that
  // PlayPickedUpRun reads.
  PutBackPickedUpRun();
  SelectStack(GetStack(place->column), card);
  PlayPickedUpRun(destStack, true, kFinishAfterTap);
}

void SpiderTable::PlayPickedUpRun(CardStack& destStack, bool bAction, float finishDelay) {
  CardStack& source = GetStack(_currentStack);
  // The picked-up cards are the end of the column, so 3 of 7 start at position 4. This must be
  // read before the pick-up is forgotten.
  const int position = source.Count() - static_cast<int>(_cardsInAction.size());
  ForgetPickUp();
  MoveCards(source, position, destStack, bAction);
  if (destStack.ContainsCompleteRun()) {
    FinishOneRow(destStack, finishDelay);
  } else {
    CheckLose();
  }
}

void SpiderTable::FinishOneRow(CardStack& destStack, float fMoveDelay) {
  if (m_bRecording) return TakeOffCompleteRun(destStack);
  StartForbiddenOperationTimer(fMoveDelay);
  // The wand may be started during the wait, so it is checked again when the delay ends and not
  // when the run is completed.
  Later(fMoveDelay, [this, &destStack] {
    if (!IsWandAtWork()) TakeOffCompleteRun(destStack);
  });
}

void SpiderTable::TakeOffCompleteRun(CardStack& stack) {
  StartForbiddenOperationTimer(GetActionTime(CardDefine::Action::FinishOneRow));
  PutBackPickedUpRun();
  const auto run = stack.RemoveCompleteRun();
  // A delayed call can find that the run is no longer there; nothing is then scored, recorded or
  // flown.
  if (run.cards.empty()) return;
  m_listUndoStack.AddFinishOneCol(stack, run.bRevealCard);
  m_pGameData->AddScore(RunScore(m_nSuitHardCount));
  // The undo entry and the score are in place before the flight starts; the rest of the decision
  // waits for the landing callback.
  FlyRunToSlot(run.cards, [this] { OnKingLanded(); });
  SaveGame();
}

void SpiderTable::OnKingLanded() {
  SaveGame();
  if (m_nNeedFinishCount == 0) {
    EndGameSoon();
  } else if (CheckCanAutoWin()) {
    OfferAutoWin();
  }
}

void SpiderTable::EndGameSoon() {
  Later(GetActionTime(CardDefine::Action::FinishOneRow), [this] {
    if (!CheckWin()) {
      // The position is examined afresh after the wait, so a win that no longer holds is treated
      // as an ordinary position and tested for a loss.
      CheckLose();
    } else if (!std::exchange(m_bGameOver, true)) {
      // The flag was set by the exchange above, so a second scheduled call cannot end the game
      // twice, and SaveGame refuses to write the won game back after it is cleared.
      StopHint();
      GameMgr::S().EndGame(true);
      GameMgr::S().ClearGame();
    }
  });
}

bool SpiderTable::CheckCanAutoWin() {
  if (m_bAutoWin) return false;
  // Assigns and returns in one step: the answer is also kept in m_bCanAutoWin. Once the automatic
  // finish is running, that field is left as it was.
  return m_bCanAutoWin = Snapshot().CanAutoWin();
}

bool SpiderTable::CheckLose() {
  // The automatic finish is never reported as lost, even if the position in between offers no
  // move.
  if (m_bAutoWin || !IsLost(Snapshot())) return false;
  m_bShoweMagicWand = true;
  Halvo::Send(eGameMessage::TriggerLoseHint, true);
  PlayerStorageMgr::S().set_isFirstOpenMagicWand(false);
  return true;
}

}  // namespace patience::Spider
