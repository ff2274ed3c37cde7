/*
 * Leads the player through a scripted game. Each step frees only the columns it needs, then points
 * a finger and shows a hint after a delay; a repeating timer shows the step again while the player
 * is idle. Advancing cancels the old step's timers before showing the next, and running out of
 * steps returns the table to ordinary play.
 */
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "framework/event_system.h"
#include "spider/rules/deal/guide_data.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

constexpr int kGuideDeal = 1;
constexpr float kRehintSeconds = 5;

// The fourth step waits for a row to be dealt, and the fifth for a run to leave.
float DelayFactor(int stepId) { return stepId == 5 ? 2.5f : stepId == 4 ? 2 : 1; }

}  // namespace

void SpiderTable::DealGuideGame() {
  const TDSpiderGuideDealData* data = DataManager::S().GetOneGuideSpiderDeal(kGuideDeal);
  if (!data) return;
  // One King stands for all the cards of a finished run.
  for (int run = 0; run < std::min(data->finishRowCount, kRunCount); ++run) {
    SpiderCard& king =
        NewCard({CardDefine::Suit::Spade, CardDefine::Value::King}, *m_piles.m_goFinishCards[run]);
    king.node().name = "Spade-13";
    LandInSlot(king, run);
    king.Reveal(PlayerStorageMgr::S().totalSpiderWinCount() > 0);
    king.SetTouchEnable(false);
    // The same King is entered once for each card of its run, so the list has the length that a
    // real finished run would give it.
    m_listCompleted.insert(m_listCompleted.end(), kRunLength, king);
    --m_nNeedFinishCount;
  }

  const Board deal = MakeGuideDeal(*data);
  // The whole stock is counted, with no row set aside for an opening deal, because PlaceCards lays
  // the columns directly.
  FitStockArea(static_cast<int>(deal.stock.size()));
  PlaceCards(deal, '-', false);
}

void SpiderTable::HintMoveForGuide(float fDelayShowHint) {
  m_previewClickCardMatchList.clear();
  m_dicHintMoveSteps.clear();
  const TDSpiderGuideMovesData* step = DataManager::S().GetSpiderGuideMoveData(m_nGuideMoveStep);
  if (!step) return;
  m_guideHintText = TrOrSelf(step->hintText);
  // This can run again for the same step, from the repeating timer or after a card is turned up,
  // so pending hints are dropped before new ones are scheduled.
  CancelTimer(m_nGuideHintTimer);
  CancelTimer(m_nGuideFingerTimer);
  SetAllTouchable(false);
  const float delay = fDelayShowHint * DelayFactor(step->id);
  if (const auto move = GuideMove(*step)) {
    GuideMoveStep(*move, delay);
  } else {
    GuideRowStep(delay);
  }
}

void SpiderTable::GuideRowStep(float delay) {
  // Having no guide card is what lets the stock button accept the tap in this step.
  m_pGuideCard = nullptr;
  m_nGuideHintTimer = Later(delay, [this] {
    FlashStock();
    PointFingerAt(m_view.m_imageHintDeal->node().Position() + Vec2(0.45f, -0.25f));
    Halvo::Send(Halvo::eGameMessage::TriggerMoveHint, true, m_guideHintText, true);
    TriggerGuideMoveUpdate(true);
  });
}

void SpiderTable::GuideMoveStep(Move move, float delay) {
  CardStack& source = GetStack(move.from.column);
  source.FixTouchable();
  GetStack(move.to).FixTouchable();
  // Protects CardAt from a position past the end of the column.
  if (move.from.position >= source.Count()) return;
  m_pGuideCard = CardAt(move.from);
  m_dicHintMoveSteps.push_back({m_pGuideCard, move.to});
  m_nHintMoveCount = 1;
  // The finger comes before the hint. In step 5 a delay of 1 becomes 2.5, so the finger appears
  // after 1 second and the hint after 3.25. The finger is also lowered by 0.1 for each card down
  // the column: position 3 gives 0.4.
  m_nGuideFingerTimer = Later(0.4f * delay, [this, cardPos = move.from.position + 1] {
    PointFingerAt(m_pGuideCard->node().Position() + Vec2(0.2f, -0.1f * cardPos));
  });
  m_nGuideHintTimer = Later(1.3f * delay, [this] {
    DoNextHint(1, m_guideHintText);
    TriggerGuideMoveUpdate(true);
  });
}

void SpiderTable::PointFingerAt(Vec2 world) {
  m_view.m_spineFinger->SetPosition(world);
  m_view.m_spineFinger->SetActive(true);
}

void SpiderTable::SetAllTouchable(bool touchable) {
  for (const CardStack& stack : m_listStacks) {
    for (const auto& card : stack.GetCards()) card->SetCanTouch(touchable);
  }
}

void SpiderTable::TriggerGuideMoveUpdate(bool bStartNewTimer) {
  if (!bStartNewTimer) return CancelTimer(m_nGuideMoveTimer);
  // Each repeated hint ends by asking for the timer again, and this test keeps a second one from
  // starting.
  if (m_bGameOver || m_nGuideMoveTimer != kNoTimer) return;
  m_nGuideMoveTimer = Repeat(kRehintSeconds, [this] {
    // A card being moved, selected or dragged holds the reminder back until a later tick.
    if (_currentAction == CardAction::None) HintMoveForGuide(1);
  });
}

void SpiderTable::nextGuide() {
  if (m_nGuideMoveStep == 0) return;
  CancelTimer(m_nGuideHintTimer);
  CancelTimer(m_nGuideFingerTimer);
  m_view.m_spineFinger->SetActive(false);
  StopHint();
  TriggerGuideMoveUpdate(false);
  // The step number advances before the lookup, and the first number without data ends the guide.
  if (DataManager::S().GetSpiderGuideMoveData(++m_nGuideMoveStep)) return HintMoveForGuide(1);
  // Zero lifts the limit on the stock button and turns later calls of this method into no-ops.
  m_nGuideMoveStep = 0;
  m_pGuideCard = nullptr;
  // Each column's own run, not every card: a hidden card must not count as one to pick up.
  for (CardStack& stack : m_listStacks) stack.FixTouchable();
}

}  // namespace patience::Spider
