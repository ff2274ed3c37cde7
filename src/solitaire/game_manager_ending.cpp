/*
 * Decides when a game can finish by itself, is lost or is won, and plays the win animation. Once
 * OnAutoFinish sets m_isAuto, OnFrame calls UpdateAutoPlay, which makes one move per interval.
 * Losing and winning are judged on a snapshot of the board. A win sets m_bGameOver, which silences
 * the other checks; the end of the animation then hands control back to GameMgr.
 */
#include "engine/services.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/win_ani3d_events.h"
#include "services/bridge/wn_jni.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

constexpr float kAutoFinishCheckDelay = 0.2f;
constexpr float kAutoPlayInterval = 0.2f;
constexpr float kPreviewAutoPlayInterval = 1;

void HideBottomBar() {
  if (Node* bar = UIMgr::current()->OpenDontDestroyPanel(eUIClassName::BottomPanel)) {
    bar->Require<BottomPanel>().ForceHideInGame();
  }
}

}  // namespace

// Calls that arrive while a check is pending are absorbed by it, so a burst of moves costs one
// search.
void GameManager::CheckAutoFinish() {
  if (m_bGameOver || m_isAuto || m_autoFinishCheck.IsPending()) return;
  m_autoFinishCheck = After(kAutoFinishCheckDelay, [this] {
    // The flags are tested again because the game may have ended or gone automatic during the
    // delay. The message is sent with false too, for instance after an undo.
    const bool offer =
        !m_isAuto && !m_bGameOver && Solitaire::CanAutoFinish(Snapshot(), DrawCount());
    Halvo::Send(Halvo::eGameMessage::TriggerFinishHint, offer);
  });
}

void GameManager::OnAutoFinish() {
  SetAuto(true);
  HideBottomBar();
}

// Switching on hides an open reward box and marks it as finished, so RefreshBoxOnExtraList does
// not bring it back.
void GameManager::SetAuto(bool automatic) {
  m_isAuto = automatic;
  if (!automatic || !m_view.m_goRewardBox->ActiveSelf()) return;
  m_bShowBoxFinish = true;
  m_view.m_goRewardBox->SetActive(false);
}

void GameManager::UpdateAutoPlay() {
  autoTimer += Time::Delta();
  const float interval = WnJni::IsPreviewVersionOn() ? kPreviewAutoPlayInterval : kAutoPlayInterval;
  // Approximately accepts a sum of frame times that misses the interval by a rounding error, which
  // would otherwise cost one more frame.
  if (autoTimer < interval && !Approximately(autoTimer, interval)) return;
  autoTimer = 0;
  AutoMove(true);
}

// True only if the game is stuck and the wand has already been offered. The first time, the dialog
// opens and the result is false.
bool GameManager::CheckLose() {
  AutoMove(false);  // finding a move starts the count of turned cards again
  return Solitaire::IsStuck(Snapshot(), m_nExchangeCount) && OfferWandOrLose();
}

bool GameManager::OfferWandOrLose() {
  if (m_bMagicWandIsShowed) {
    SetLoseUI(true);
    return true;
  }
  // Remembered so that UseMagicWand can tell a refusal that loses the game from one without
  // consequence.
  m_bMagicWandOpenWhenFailed = true;
  UIMgr::current()->OpenUIDialog(eUIClassName::MagicWandDialog);
  return false;
}

// Also called with false to withdraw a loss; m_bLose keeps hints from showing.
void GameManager::SetLoseUI(bool isLose) {
  m_bLose = isLose;
  Halvo::Send(Halvo::eGameMessage::TriggerLoseHint, isLose);
}

bool GameManager::IsWin() const { return Snapshot().IsWon(); }

void GameManager::CheckWin() {
  if (m_bGameOver || !IsWin()) return;
  // Set before EndGame, so that a repeated call returns at the test above.
  m_bGameOver = true;
  HideBottomBar();
  m_autoFinishCheck.Cancel();
  GameMgr::S().EndGame(true);
}

void GameManager::PlayWinAnimation(Vec2 offsetScale) {
  m_bGameOver = true;
  m_view.m_goHideInMenu->SetActive(false);
  RemoveAllCards();
  SFXMgr::S().Card(CardSound::WinAnimation);

  m_winAnimation = Instantiate(ResMgr::S().GetWinAnimation());
  m_winAnimation->scale *= offsetScale;
  auto& events = m_winAnimation->Require<WinAni3dEvents>();
  events.SetAniRoot(m_winAnimation.Get());
  events.SetAniFinishedCallback(Guard([this](WinAni3dEvents& e) { OnWin3dAniFinishedEvent(e); }));
  // The panel blocks the table during the animation, and EndWinAnimation must lower it again.
  UIMgr::current()->TriggerBlockPanel(true, Guard([this] { EndWinAnimation(); }));
}

// The root is compared so that a late event from an earlier animation cannot end the current one.
void GameManager::OnWin3dAniFinishedEvent(WinAni3dEvents& event3d) {
  if (m_winAnimation == event3d.AniRoot()) EndWinAnimation();
}

// A tap and the animation's own end can fall in one frame; only the first counts.
void GameManager::EndWinAnimation() {
  const Ref<Node> animation = std::exchange(m_winAnimation, nullptr);
  if (!animation) return;
  UIMgr::current()->TriggerBlockPanel(false);
  animation->Destroy();
  GameMgr::S().StartWinEndProcess();
}

}  // namespace patience
