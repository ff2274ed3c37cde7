/*
 * Carries out the answer to whether a changed rule should restart the game. The rule is already
 * stored, so close and Done merely dismiss the dialog, with different sounds.
 */
#include "tasks/settings/commit_option_dialog.h"

#include "data/config/vo_game_config.h"
#include "engine/ui/button.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/new_spider_game.h"

namespace patience {
namespace {

void CloseWith(BasicSound sound) {
  SFXMgr::S().Basic(sound);
  UIMgr::current()->CloseUIDialog(eUIClassName::CommitOptionDialog);
}

}  // namespace

void CommitOptionDialog::OnFirstFrame() {
  m_view.m_buttonClose->onClick.Add(this, &CommitOptionDialog::onClickClose);
  m_view.m_buttonDone->onClick.Add(this, &CommitOptionDialog::onClickDone);
  m_view.m_buttonRestart->onClick.Add(this, &CommitOptionDialog::onClickRestart);
}

void CommitOptionDialog::onClickClose() { CloseWith(BasicSound::CloseDialog); }

void CommitOptionDialog::onClickDone() { CloseWith(BasicSound::Tap); }

void CommitOptionDialog::onClickRestart() {
  CloseWith(BasicSound::Tap);
  // The question is opened from the settings dialog, so both have to go before the game starts
  // again. The newer flow then starts a new Spider game, the older one restarts through `GameMgr`.
  UIMgr::current()->CloseUIDialog(eUIClassName::InGameSettingDialog);
  if (VoGameConfig::VersionIsNew()) {
    StartNewSpiderGame();
  } else {
    GameMgr::S().RestartGame(/*bNewDeal=*/false);
  }
}

}  // namespace patience
