/*
 * Fills the level-up dialog from the player's stored level and plays its sound a moment later; the
 * button plays a tap and asks the `UIMgr` to close it.
 */
#include "gameflow/win/level_up_dialog.h"

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/bars/level_display.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void LevelUpDialog::OnFirstFrame() {
  const int level = DataManager::S().Level();
  m_view.m_textLevels->text = fmt::format("{} {}", Tr("Level"), level);
  m_view.m_buttonDone->onClick.Add(this, &LevelUpDialog::onClickDone);
  // The stored level is already the new one, so the trophy before it is one less: at level 5 the
  // pair is 4 and 5.
  ShowTrophy(*m_view.m_imageLastTrophy, level - 1);
  ShowTrophy(*m_view.m_imageCurrentTrophy, level);
  After(
      0.05f, [] { SFXMgr::S().Effect(EffectSound::LevelUp); }, "PlayAppearSound");
}

void LevelUpDialog::OnDestroy() { Halvo::Send(Halvo::eGameMessage::ProcessAddExpOver); }

void LevelUpDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::current()->CloseUIDialog(eUIClassName::LevelUpDialog);
}

}  // namespace patience
