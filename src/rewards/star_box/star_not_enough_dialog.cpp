/*
 * Fills in the dialog for a star box that is not full yet and handles its two buttons. The hint's
 * text is both the format and the place for the result, so the number can be put in only once.
 * Play leaves the dialog and goes straight into a Spider game.
 */
#include "rewards/star_box/star_not_enough_dialog.h"

#include "data/config/vo_game_config.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/star_progress.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void StarNotEnoughDialog::OnFirstFrame() {
  m_view.m_buttonPlay->onClick.Add(this, &StarNotEnoughDialog::onClickPlay);
  m_view.m_buttonClose->onClick.Add(this, &StarNotEnoughDialog::onClickClose);
  const StarProgress progress = StarProgress::Now();
  // With 5 stars needed and 3 held, {0} becomes 2.
  m_view.m_textHint->text = Format(m_view.m_textHint->text, progress.needed - progress.stars);
  m_view.m_imageBoxBottom->sprite = ResMgr::S().GetBonusBoxSprite("starbox_box_2");
  m_view.m_imageBoxTop->sprite = ResMgr::S().GetBonusBoxSprite("starbox_box_3");
}

void StarNotEnoughDialog::onClickPlay() {
  // Closed first, so that the dialog does not stay up over the new game.
  UIMgr::current()->CloseUIDialog(eUIClassName::StarNotEnoughDialog);
  if (VoGameConfig::VersionIsNew()) GameMgr::S().ClearGame();
  GameMgr::S().StartGame(eGameDealType::Play, 0, GameMgr::kStoredSuitCount, GameMgr::kAnyGameNumber,
                         eGameType::Spider);
}

void StarNotEnoughDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::StarNotEnoughDialog);
}

}  // namespace patience
