/*
 * Offers a spin during play, through a box on the table or directly through the spin button.
 * UpdateRewardBox counts the time and RefreshBoxOnExtraList makes the offer, after which
 * m_bShowBoxFinish blocks another until SetRefreshBoxAgain clears it. ExchangePileAndTrans calls
 * OpenRewardBox, so turning the stock opens a waiting box.
 */
#include "engine/services.h"
#include "gameflow/aids/pop_break_dialog.h"
#include "rewards/wheel/button_spin.h"
#include "shell/screens/ui_mgr.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

// The box introduces the spin button. After that the button simply appears.
bool SpinNeedsIntroduction() {
  const ButtonSpin* spin = ButtonSpin::spinInGame();
  return ButtonSpin::IsFreeSpinGuideDue() || !spin || !spin->IsShowedBoxToSpinAnimation();
}

}  // namespace

void GameManager::UpdateRewardBox() {
  m_fSpinRewardTimeDelay += Time::Delta();
  if (m_fSpinRewardTimeDelay > m_nRandomShowBoxTime) RefreshBoxOnExtraList();
}

void GameManager::RefreshBoxOnExtraList() {
  Node& box = *m_view.m_goRewardBox;
  ButtonSpin* spin = ButtonSpin::spinInGame();
  if (m_bGameOver || box.ActiveSelf() || m_isAuto || m_bShowBoxFinish || !spin) return;
  // The clock restarts even if no spin is available, so the next attempt comes a full wait later.
  // The return above leaves it running, and the attempt repeats on the next update.
  m_fSpinRewardTimeDelay = 0;
  if (!spin->IsAvailable() && !ButtonSpin::IsFreeSpinGuideDue()) return;
  m_bShowBoxFinish = true;
  if (SpinNeedsIntroduction()) {
    box.SetActive(true);
  } else {
    spin->Active();
  }
}

void GameManager::SetRefreshBoxAgain() {
  if (m_bGameOver || m_isAuto) return;
  m_bShowBoxFinish = false;
  m_view.m_goRewardBox->SetActive(false);
  RefreshBoxOnExtraList();
}

void GameManager::OpenRewardBox() {
  Node& box = *m_view.m_goRewardBox;
  if (!box.ActiveSelf()) return;
  box.SetActive(false);
  // Asked again because the introduction may have happened since the box appeared.
  if (!SpinNeedsIntroduction()) return;
  if (auto* pop = UIMgr::current()->OpenUIDialog<PopBreakDialog>(eUIClassName::PopBreakDialog)) {
    pop->SetPopBoxStartPosition(box.Position(), {0, 0});
  }
}

}  // namespace patience
