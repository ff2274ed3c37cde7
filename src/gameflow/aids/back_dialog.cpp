/*
 * Runs the pause menu: it sends `TriggerGameUpdate` with false on its first frame and with true
 * when it is closed by a click. The handlers of the three choices close the dialog first and only
 * then restart or leave the game. In a challenge the first choice leads to the calendar instead of
 * a new deal.
 */
#include "gameflow/aids/back_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/game_mgr.h"
#include "gameflow/wall_clock.h"
#include "rewards/challenge/daily_challenge_panel.h"
#include "services/analytics/vo_adjust.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using Halvo::eGameMessage;

constexpr double kSecondsToForgetTheDate = 5;

bool InChallenge() { return GameMgr::S().GameDealType() == eGameDealType::Challenge; }

void LeaveGame() {
  GameMgr::S().EndGame(false);
  GameMgr::S().EnterMainMenu(false);
}

}  // namespace

void BackDialog::OnFirstFrame() {
  // Also marks the dialog as opened: while this is 0, `OnDestroy` does nothing.
  m_nPauseTime = UnixSecondsNow();
  if (InChallenge()) {
    // The first button leads back to the calendar, not to another deal: it says so in all three.
    m_view.m_buttonBacks->node().name = "Back";
    m_view.m_imageBackIcon->sprite = Sprite("icons/back");
  }
  m_view.m_textBack->text = Tr(InChallenge() ? "Back" : "New Deal");
  m_view.m_buttonBacks->onClick.Add(this, &BackDialog::onClickBack);
  m_view.m_buttonReplays->onClick.Add(this, &BackDialog::onClickReplay);
  m_view.m_buttonHomes->onClick.Add(this, &BackDialog::onClickHome);

  // Without a win Replay is the only one of the three choices; the first win adds Home, the second
  // adds the new deal or calendar.
  const int wins = PlayerStorageMgr::S().totalWinCount();
  m_view.m_buttonHomes->node().SetActive(wins > 0);
  m_view.m_buttonBacks->node().SetActive(wins > 1);
  Halvo::Send(eGameMessage::TriggerGameUpdate, false);
}

void BackDialog::OnDestroy() {
  if (Application::IsQuitting() || m_nPauseTime == 0) return;
  // After "Back" and "Home" there is no game left to put a date on.
  if (InChallenge() && GameMgr::S().IsInGame() &&
      UnixSecondsNow() - m_nPauseTime > kSecondsToForgetTheDate) {
    Halvo::Send(eGameMessage::ShowChallengeDate);
  }
}

// The argument has no effect; whatever follows the closing is up to the caller.
void BackDialog::onClickClose(bool /*bQuitGame*/) {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::BackDialog);
  Halvo::Send(eGameMessage::TriggerGameUpdate, true);
}

void BackDialog::onClickBack() {
  onClickClose(true);
  VoAdjust::QuitGame();
  // True asks for another deal, where `onClickReplay` passes false for the same one.
  if (!InChallenge()) return GameMgr::S().RestartGame(true);
  LeaveGame();
  // Opened after the main menu has been entered; the flag tells the calendar that the player comes
  // from a game.
  UIMgr::current()->OpenUIPanel(eUIClassName::DailyChallengePanel, [](Node& panel) {
    panel.Require<DailyChallengePanel>().backFromGame = true;
  });
}

void BackDialog::onClickReplay() {
  onClickClose(false);
  GameMgr::S().RestartGame(false);
}

void BackDialog::onClickHome() {
  onClickClose(true);
  VoAdjust::QuitGame();
  LeaveGame();
}

}  // namespace patience
