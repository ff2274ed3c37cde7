/*
 * Runs a stored list of steps against the shared card table, with m_nAutoMoveCount as the index of
 * the next step. StartGame deals the board and then loads the script. The pause and autoplay
 * buttons lead to AutoMoveForRecording, which plays one step and, while m_bAutoPlay is set, times
 * its own next call. After a move, a completed run leaves its column on a delay, so the stepper
 * also clears such runs itself before it goes on.
 */
#include "spider/replay/win_recording.h"

#include "data/storage/file_mgr.h"
#include "engine/ui/button.h"
#include "gameflow/game_mgr.h"
#include "shell/sfx_mgr.h"
#include "spider/rules/moves/replay.h"

namespace patience::Spider {
namespace {

using ScriptStep = Spider::Step;

constexpr float kStepSeconds = 0.6f;
constexpr float kPauseSeconds = 0.8f;

void PlayTap() { SFXMgr::S().Basic(BasicSound::Tap); }

}  // namespace

WinRecording::WinRecording(Piles piles, View view)
    : CardTable(std::move(piles), "RecordingCards"), m_view(std::move(view)) {}

void WinRecording::OnCreate() {
  LowerPiles(CardDefine::GetCardScaleByScreenWidth());
  CardTable::OnCreate();
  m_view.m_buttonQuit->onClick.Add(this, [] { PlayTap(); });
  m_view.m_buttonPauseGoNext->onClick.Add(this, &WinRecording::OnClickPauseGoNext);
  m_view.m_buttonAutoSlow->onClick.Add(this, [this] { OnClickAutoPlay(0.5f); });
  m_view.m_buttonAutoNormal->onClick.Add(this, [this] { OnClickAutoPlay(1); });
  m_view.m_buttonAutoFast->onClick.Add(this, [this] { OnClickAutoPlay(1.5f); });
}

void WinRecording::StartGame(int nGameDifficulty, int nSpecialDifficult, int nGameNumber) {
  m_nSuitHardCount = nGameDifficulty;
  m_nSpecialDifficult = nSpecialDifficult;
  m_nGameNumber = nGameNumber;
  RestartGame(false);
  // The resource is named after the deal number and holds the steps separated by commas. When the
  // read gives nothing, the list keeps what it had.
  auto script = FileMgr::ReadResourcesFile(std::to_string(kRecordedDeal), ',');
  if (!script.empty()) test14781 = std::move(script);
}

void WinRecording::RestartGame(bool bNewDeal) {
  if (bNewDeal) m_nGameNumber = kNoDealNumber;
  Reset();
  CreateAndInitCards();
}

void WinRecording::Reset() {
  CardTable::Reset();
  m_nNeedFinishCount = kRunCount;
  m_nAutoMoveCount = 0;
  m_bAutoPlay = false;
}

void WinRecording::OnClickPauseGoNext() {
  PlayTap();
  // With autoplay switched off first, the call below plays one step and times no other.
  m_bAutoPlay = false;
  AutoMoveForRecording();
}

void WinRecording::OnClickAutoPlay(float speedRate) {
  PlayTap();
  CardDefine::SetWinRecordingSpeedRate(speedRate);
  // The exchange sets the flag and answers its old value, so a press during autoplay changes the
  // speed without playing an extra step.
  if (!std::exchange(m_bAutoPlay, true)) AutoMoveForRecording();
}

void WinRecording::CreateAndInitCards() {
  PrepareDeal(MakeClassicDeal(m_nGameNumber, m_nSuitHardCount));
  dealCards(true);
}

void WinRecording::dealCards(bool bStartDeal) {
  if (m_listExtras.empty()) return NoteEmptyStock();
  const int cardCount = TakeRow();
  if (!bStartDeal) return FlyRow(cardCount);
  FlyOpeningDeal();
  Later(kStockSettleDelay, [this] { SettleStock(); });
}

void WinRecording::MoveToStack(SpiderCard& card, CardStack& destStack) {
  const Place place = Find(card).value();
  MoveCards(GetStack(place.column), place.position, destStack);
  if (destStack.ContainsCompleteRun()) FinishOneRow(destStack, kFinishAfterTap);
}

void WinRecording::MoveCards(CardStack& stackSrc, int posSrc, CardStack& stackDest) {
  for (const auto& card : stackSrc.GetCards(posSrc))
    card->ChangeSortingOrder(SpiderCard::kLift, true);
  CelebrateSameSuit(stackSrc.GetCard(posSrc), stackDest);
  CarryRun(stackSrc, posSrc, stackDest, true);
  stackSrc.RevealLastCard();
}

void WinRecording::FinishOneRow(CardStack& destStack, float fMoveDelay) {
  // The stack is captured by reference and must still exist when the timer fires.
  Later(fMoveDelay, [this, &destStack] { TakeOffCompleteRun(destStack); });
}

void WinRecording::TakeOffCompleteRun(CardStack& stack) {
  // The run may be gone by now: the next step clears finished runs itself, and the delayed call
  // then finds nothing to do.
  if (!stack.ContainsCompleteRun()) return;
  FlyRunToSlot(stack.RemoveCompleteRun().cards, [this] {
    if (m_nNeedFinishCount == 0) EndGameSoon();
  });
}

void WinRecording::EndGameSoon() {
  Later(CardDefine::GetActionTime(CardDefine::Action::FinishOneRow), [this] {
    // Asked again after the delay, since the table may have changed meanwhile. Setting m_bGameOver
    // in the same test keeps a second timer from ending the game twice.
    if (AllCompleted() && !std::exchange(m_bGameOver, true)) GameMgr::S().EndGame(true);
  });
}

void WinRecording::AutoMoveForRecording() {
  // The next button may be pressed while a timed step is pending; without the cancel, that step
  // would still follow on its own.
  CancelTimer(m_nNextStepTimer);
  if (AllCompleted()) m_nAutoMoveCount = 0;
  if (AllCompleted() || m_nGameNumber != kRecordedDeal || m_nAutoMoveCount >= std::ssize(test14781))
    return;

  // The index moves on before the step is played, so a move skipped because its position lies
  // beyond the column is used up and not tried again.
  const ScriptStep step = ScriptStep::Parse(test14781[m_nAutoMoveCount++]);
  // Stepping by hand can outrun a completed run, which the script counts as gone.
  if (step.kind != ScriptStep::Kind::Pause) {
    for (CardStack& stack : m_listStacks) TakeOffCompleteRun(stack);
  }
  if (step.kind == ScriptStep::Kind::Deal) {
    dealCards(false);
    if (m_bExtraCardEmpty) return;
  } else if (step.kind == ScriptStep::Kind::Move &&
             step.move.from.position < GetStack(step.move.from.column).Count()) {
    MoveToStack(CardAt(step.move.from), GetStack(step.move.to));
  }
  if (!m_bAutoPlay) return;
  m_nNextStepTimer = Later(step.kind == ScriptStep::Kind::Pause ? kPauseSeconds : kStepSeconds,
                           [this] { AutoMoveForRecording(); });
}

}  // namespace patience::Spider
