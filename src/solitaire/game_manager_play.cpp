/*
 * Drives the running game and carries moves from input to the table. OnFrame advances the timers,
 * then either plays automatically or passes a press to OnTouchBegan, which may turn the stock.
 * Stock turns go through MoveStock and other found moves through Play; both record a step that
 * Undo takes back, last one first. touchTimer spaces out draws and undos, and m_nExchangeCount
 * feeds the test for a stuck game.
 */
#include <ranges>

#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/services.h"
#include "engine/ui/pointer_area.h"
#include "gameflow/game_mgr.h"
#include "rewards/challenge/daily_challenge_date_dialog.h"
#include "shell/motion/move_loop.h"
#include "shell/screens/ui_dialog.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "solitaire/game_manager.h"
#include "solitaire/rules/score.h"

namespace patience {
namespace {

constexpr float kShakeSpeed = 1;
constexpr float kShakeReach = 0.02f;
constexpr float kShakeTime = 0.25f;
constexpr float kShakeLife = 0.4f;

MoveLoop* RunningShake(const Node& obj) {
  for (MoveLoop* shake : obj.GetAllInChildren<MoveLoop>()) {
    if (shake->Enabled()) return shake;
  }
  return nullptr;
}

}  // namespace

void GameManager::OnFrame() {
  if (!m_pGameData || m_magicWandInfo || m_bGameOver || m_bPauseGame) return;
  if (GameMgr::S().IsPausingByFull() && !GameMgr::S().PausePanelIsQuit()) return;

  const bool dialogOpen = UIDialog::GetPops() > 0;
  if (!dialogOpen) UpdateIdleHints();
  // AddMoveCount sets m_bPlaying, so the reward box's clock waits for a move.
  if (m_bPlaying) {
    if (touchTimer > 0) touchTimer -= Time::Delta();
    UpdateRewardBox();
  }
  // Automatic play goes on behind an open dialog; only presses are held back.
  if (m_isAuto) {
    UpdateAutoPlay();
  } else if (!dialogOpen && Input::WentDown()) {
    OnTouchBegan();
  }
}

// The argument is the reverse of a pause: false stops the game and its timer, true resumes them.
void GameManager::PauseGameByPopDialog(bool bTriggerUpdate) {
  if (m_bGameOver) return;
  m_bPauseGame = !bTriggerUpdate;
  if (m_pGameData) m_pGameData->TriggerGameTimer(bTriggerUpdate);
}

bool GameManager::CanHandleTouch() const {
  return !m_bGameOver && !m_isAuto && !m_magicWandInfo && !m_bPauseGame &&
         !UIMgr::current()->GetOpenedDialogByName(eUIClassName::GuideDialog);
}

// A press that the interface takes is not meant for what lies behind it.
bool GameManager::IsUnderPointer(const BoxCollider& collider) const {
  const Vec2 world = Camera::ScreenToWorld(Input::Position());
  return collider.Contains(world) && BoxCollider::TopmostAt(world) == &collider &&
         !PointerArea::At(Input::Position());
}

// A press anywhere ends the hints and restarts the idle time, even if it hits nothing.
void GameManager::OnTouchBegan() {
  ResetIdleHints();
  HideHintImmediately();
  const bool hasCards = !pileList.empty() || !transList.empty();
  if (hasCards && touchTimer <= 0 && IsUnderPointer(m_view.pileGO->Require<BoxCollider>())) {
    touchTimer = TOUCH_CD;
    ExchangePileAndTrans();
  }
  if (auto* banner =
          UIMgr::Opened<DailyChallengeDateDialog>(eUIClassName::DailyChallengeDateDialog)) {
    banner->ForceClose();
  }
}

// Without game data, or with a difficulty other than 3, one card is drawn.
int GameManager::DrawCount() const {
  return m_pGameData && m_pGameData->GameDifficulty() == 3 ? 3 : 1;
}

void GameManager::ExchangePileAndTrans() {
  if (const auto move = Solitaire::StockMove(Snapshot(), DrawCount())) {
    MoveStock(*move);
    // Dismissing also withdraws the loss, so it must precede CheckLose, which may declare it
    // again.
    DismissHints();
  }
  CheckLose();
  OpenRewardBox();
}

void GameManager::MoveStock(const Solitaire::Move& move) {
  const bool drawing = move.from == Solitaire::kStock;
  const CardList cards = TopCards(move.from, move.count);
  // The top card goes first, as when a packet is turned over. Drawing A, B, C with C on top lays
  // C, B, A, so A ends on top of the waste. The step keeps the original order, which lets Undo
  // restore it.
  for (const auto& card : cards | std::views::reverse) {
    card->SetStatus(move.to.status, Card::kNoColumn, 0, false);
  }
  AddStepInfo(cards, move.from.status, Card::kNoColumn,
              Solitaire::MoveScore(move.from.status, move.to.status));
  // Drawing adds the cards turned, and bringing the waste back starts again from 0.
  m_nExchangeCount = drawing ? m_nExchangeCount + move.count : 0;
  RefreshCards(drawing);
}

void GameManager::Play(const Solitaire::Move& move) {
  const CardList group = TopCards(move.from, move.count);
  // Recorded first, so that the card which the move uncovers is noted in this step.
  AddStepInfo(group, move.from.status, move.from.column,
              Solitaire::MoveScore(move.from.status, move.to.status));
  // The group runs from its lowest card up, so 0, 1, 2 keeps its order at the new place.
  int addOrder = 0;
  for (const auto& card : group) card->SetStatus(move.to.status, move.to.column, addOrder++, true);
}

// Stores where the cards came from, not where they go, because Undo only has to put them back.
// Once the game is over, nothing is counted or recorded.
void GameManager::AddStepInfo(const CardList& cards, CardStatus status, int column, int score) {
  if (m_bGameOver) return;
  AddMoveCount();
  ChangeScore(score);
  stepInfos.push_back({cards, status, column, score});
}

void GameManager::AddMoveCount() {
  SFXMgr::S().Card(CardSound::Move);
  m_bPlaying = true;
  m_pGameData->AddOneMove();
}

void GameManager::ChangeScore(int change) { m_pGameData->AddScore(change); }

void GameManager::Undo() {
  if (m_bGameOver || m_isAuto) return;
  if (stepInfos.empty() || touchTimer > 0) return SFXMgr::S().Basic(BasicSound::Tap);
  touchTimer = TOUCH_CD;
  SetLoseUI(false);

  const StepInfo step = stepInfos.back();
  if (step.flippedCard) {
    // The uncovered card is turned down again before the moved cards return onto it, and the
    // points for uncovering it are taken back.
    step.flippedCard->SetFrontImmediately(false, true);
    ChangeScore(-Solitaire::TABLE_ADD_SCORE);
  }
  int addOrder = 0;
  for (const auto& card : step.cards) {
    // The place must be read before SetStatus changes it. Undoing a draw of three lowers the count
    // by three, but not below 0.
    const bool undealt = card->Place() == Solitaire::kStock || card->Place() == Solitaire::kWaste;
    if (undealt && m_nExchangeCount > 0) --m_nExchangeCount;
    card->SetStatus(step.status, step.column, addOrder++, true);
  }
  ChangeScore(-step.score);
  stepInfos.pop_back();
  // An undo counts as a move itself and brings its own score change, on top of reversing the
  // step's score.
  AddMoveCount();
  ChangeScore(Solitaire::REVERT_SCORE);
  // The restored position may allow or rule out an automatic finish, so the offer is judged
  // afresh.
  CheckAutoFinish();
}

void GameManager::DoShake(Node& obj) {
  SFXMgr::S().Card(CardSound::Error);
  // A second shake would take the displaced position as its centre, and the object could end up
  // off its place.
  if (RunningShake(obj)) return;
  auto& shake = obj.Add<MoveLoop>();
  shake.velocityX = kShakeSpeed;
  shake.minX = obj.LocalPosition().x - kShakeReach;
  shake.maxX = obj.LocalPosition().x + kShakeReach;
  shake.timer = kShakeTime;
  shake.After(kShakeLife, [&shake] { shake.Remove(); });
}

void GameManager::StopShake(Node& obj) {
  if (MoveLoop* shake = RunningShake(obj)) shake->Remove();
}

}  // namespace patience
