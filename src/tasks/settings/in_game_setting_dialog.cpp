/*
 * Runs the older flow's settings during a game: the suit count, the draw-three switch and the way
 * to the bag. The first frame attaches the handlers, paints the stored values, chooses the rows
 * and stops the game's updates, which `OnDestroy` starts again. Each change is stored first and
 * then painted from storage, so the controls show what was really kept.
 */
#include "tasks/settings/in_game_setting_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/ui/button.h"
#include "gameflow/game_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr int kWinsForSuits = 4;
constexpr int kWinsForDrawThree = 5;

}  // namespace

void InGameSettingDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_buttonClose->onClick.Add(this, &InGameSettingDialog::OnClickClose);
  m_view.m_buttonDraw3Card->onClick.Add(this, &InGameSettingDialog::onClickDraw3Cards);
  m_view.m_buttonBag->onClick.Add(this, &InGameSettingDialog::onClickBag);
  m_view.m_togglesSuitCount.Listen(this, [this](int index) { onClickSettingSuitCount(index); });
  RefreshSuitCount();
  RefreshDraw3Cards();
  ChooseRows();
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
}

void InGameSettingDialog::OnDestroy() {
  VoDialog::OnDestroy();
  // Pairs with the `false` sent in the first frame; without it the game's clock would stay stopped
  // after the dialog.
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

void InGameSettingDialog::ChooseRows() {
  const int wins = PlayerStorageMgr::S().totalWinCount();
  const eGameType game = GameMgr::S().GameType();
  // The theme row needs one win, whatever the game.
  m_view.m_goThemeSetting->SetActive(wins != 0);
  // With no game type, the suit and draw-three rows stay as they were built.
  if (game == eGameType::None) return;
  // A Spider game shows the suit row at 4 wins but not at 3, and never the draw-three row.
  // Solitaire shows the draw-three row from 5 wins.
  m_view.m_goSuitSetting->SetActive(game == eGameType::Spider && wins >= kWinsForSuits);
  m_view.m_buttonDraw3Card->node().SetActive(game == eGameType::Solitaire &&
                                             wins >= kWinsForDrawThree);
}

void InGameSettingDialog::RefreshSuitCount() {
  // The toggles count from 0 and the stored suits from 1, so two suits light toggle 1.
  // `onClickSettingSuitCount` adds the 1 back.
  m_view.m_togglesSuitCount.Show(SaturatingAdd(PlayerStorageMgr::S().settingSuitCount(), -1));
}

void InGameSettingDialog::RefreshDraw3Cards() {
  PaintSwitch(*m_view.m_buttonDraw3Card, PlayerStorageMgr::S().isDrawThreeCard());
}

void InGameSettingDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::InGameSettingDialog);
}

// Destroy steps run before first frames, so the bag's stop of the clock comes after this one's end.
void InGameSettingDialog::onClickBag() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::InGameSettingDialog);
  UIMgr::current()->OpenUIDialog(eUIClassName::InGameBagDialog);
}

void InGameSettingDialog::onClickSettingSuitCount(int index) {
  PlayerStorageMgr::S().set_settingSuitCount(index + 1);
  RefreshSuitCount();
}

void InGameSettingDialog::onClickDraw3Cards() {
  const bool drawThree = !PlayerStorageMgr::S().isDrawThreeCard();
  PlayerStorageMgr::S().set_isDrawThreeCard(drawThree);
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshDraw3Cards();
  const GameData* game = GameMgr::S().IsInGame() ? GameMgr::S().GetGameData() : nullptr;
  // Asks about a restart only when the running game differs from the new choice. Switching on
  // during a game of difficulty 1 compares 1 with 3 and asks; switching back compares 1 with 1 and
  // does not.
  if (game && game->GameDifficulty() != (drawThree ? 3 : 1)) {
    UIMgr::current()->OpenUIDialog(eUIClassName::CommitOptionDialog);
  }
}

}  // namespace patience
