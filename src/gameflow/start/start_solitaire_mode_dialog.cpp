/*
 * Offers one button that starts a draw-one Solitaire game. The first frame wires it and passes it
 * to the guide as the target of the ClickPlay1st step. The click closes the dialog, stores the
 * draw setting and only then starts the game.
 */
#include "gameflow/start/start_solitaire_mode_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "gameflow/game_mgr.h"
#include "gameflow/guide/guide_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void StartSolitaireModeDialog::OnFirstFrame() {
  m_view.m_buttonPlay->onClick.Add(this, &StartSolitaireModeDialog::OnClickPlay);
  GuideMgr::S().ProcessNewGuideStep(ConstData::eNewGuideStepVersion::ClickPlay1st,
                                    m_view.m_buttonPlay.Get(), /*bRevertTarget=*/true,
                                    /*maskAlpha=*/1,
                                    /*fDelayShowMask=*/0.5f, /*bScaleAnimation=*/false, 0, 0,
                                    /*bWorldPositionStay=*/true);
}

void StartSolitaireModeDialog::OnClickPlay() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::current()->CloseUIDialog(eUIClassName::StartSolitaireModeDialog);
  // Set before StartGame, since that call has no argument for the draw count and the deal must
  // already find the setting.
  PlayerStorageMgr::S().set_isDrawThreeCard(false);
  GameMgr::S().StartGame(eGameDealType::Play, 0, GameMgr::kStoredSuitCount, GameMgr::kAnyGameNumber,
                         eGameType::Solitaire);
}

}  // namespace patience
