/*
 * Turns taps on the bottom bar into messages, dialogs and panels, and shows either its home group
 * or its in-game group. The switch hangs on the ChangeStatus message: the number of values it
 * carries, together with whether a game is running, picks the group, and the red dots and pointing
 * fingers are refreshed on the way. The two flows build different buttons, so code that touches a
 * button of one flow first tests the flow or the reference. The guide's steps are offered on the
 * way home and again when the shop or the bag closes.
 */
#include "gameflow/bars/bottom_panel.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/bars/guide_offer.h"
#include "gameflow/bars/openers.h"
#include "gameflow/game_mgr.h"
#include "gameflow/start/start_game_mode_dialog.h"
#include "rewards/challenge/daily_challenge_panel.h"
#include "shell/sfx_mgr.h"
#include "shell/utils.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

using ConstData::eGuideStep;
using ConstData::eNewGuideStepVersion;
using Halvo::eGameMessage;
using Halvo::eUICommonMessage;
using Halvo::Params;

// 0, also when nothing is stored, means that the finger may still point at the bag; onClickBag
// stores 1 to end that.
constexpr const char* kBagFingerKey = "BagFingerHint";
constexpr float kOverlaySeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kShopHandOffset = 60;

}  // namespace

BottomPanel* BottomPanel::Find() { return UIMgr::Opened<BottomPanel>(eUIClassName::BottomPanel); }

void BottomPanel::OnCreate() {
  // A flow leaves the buttons that it lacks null, and the loop skips those. The background shares
  // the close button's handler, so a tap beside the sheet closes it too. Undo is not in the table
  // because BuildBottomPanel connects it, along with its press and release.
  const std::pair<Ref<Button>, void (BottomPanel::*)()> handlers[] = {
      {m_view.m_buttonPlay, &BottomPanel::onClickPlay},
      {m_view.m_buttonRePlay, &BottomPanel::onClickRePlay},
      {m_view.m_buttonClose, &BottomPanel::onClickClose},
      {m_view.m_goMenuBg, &BottomPanel::onClickClose},
      {m_view.m_buttonDailyChallenge, &BottomPanel::onClickDailyChallenge},
      {m_view.m_buttonShop, &BottomPanel::onClickShop},
      {m_view.m_buttonSettings, &BottomPanel::onClickSettings},
      {m_view.m_buttonBag, &BottomPanel::onClickBag},
      {m_view.m_buttonNewGame, &BottomPanel::onClickNewGame},
      {m_view.m_buttonHint, &BottomPanel::onClickHint},
      {m_view.m_buttonMagic, &BottomPanel::onClickMagic},
      {m_view.m_buttonPause, &BottomPanel::onClickPause},
  };
  for (const auto& [button, handler] : handlers) {
    if (button) button->onClick.Add(this, handler);
  }

  using Halvo::Listen;
  Listen(eUICommonMessage::ChangeStatus, this, &BottomPanel::recvChangeStatus);
  Listen(eUICommonMessage::OpenPanel, this, &BottomPanel::recvPanelCountChanged);
  Listen(eUICommonMessage::ClosePanel, this, &BottomPanel::recvPanelCountChanged);
  Listen(eUICommonMessage::RefreshCoins, this, &BottomPanel::RefreshShopRedHint);
  Listen(eUICommonMessage::ClosePanel, this, &BottomPanel::recvClosePanel);
  Listen(eGameMessage::TriggerAutoHint, this, &BottomPanel::recvTriggerAutoHint);
  Listen(Halvo::ePropertyMessage::ChangeLeftOrRightHand, this, &BottomPanel::OrderButtonsForHand);
  Listen(eUICommonMessage::RefreshSettingHint, this, &BottomPanel::RefreshSettingRedHint);
}

void BottomPanel::OnFirstFrame() {
  // Only the older flow fills m_textPicPlay and only the newer one m_goMenuBg, so each branch must
  // stay with its own flow.
  if (!VoGameConfig::VersionIsNew()) {
    m_view.m_textPicPlay->text = "#star# " + Tr("Play");
    return;
  }
  // The background is built with no size and gets the canvas's here.
  m_view.m_goMenuBg->node().SetSize(Utils::GetCanvasSize());
  m_view.m_goMenuBg->node().SetActive(false);
  OrderButtonsForHand();
}

void BottomPanel::ForceHideInGame() { m_view.m_goShowInGame->SetActive(false); }

void BottomPanel::ForceHideAll() {
  m_view.m_goShowInGame->SetActive(false);
  m_view.m_goShowInMenu->SetActive(false);
}

void BottomPanel::Reactive() {
  if (!GameMgr::S().IsInGame()) return;
  // Off comes first because the group may already be active, and switching it on alone would then
  // change nothing.
  m_view.m_goShowInGame->SetActive(false);
  m_view.m_goShowInGame->SetActive(true);
}

// More than one value asks for the menu over a running game, as onClickNewGame does with its two;
// with no value, as from onClickClose, a running game gets its own buttons back. Without a game
// the home group shows whatever the message carries.
void BottomPanel::recvChangeStatus(int, const Params& param) {
  const bool overlay = param.size() > 1;
  if (auto* solitaire = GameManager::Instance()) solitaire->ShowMenuBg(overlay);
  AnimateOverlay(overlay);

  const bool inMenu = overlay || !GameMgr::S().IsInGame();
  m_view.m_goShowInGame->SetActive(!inMenu);
  m_view.m_goShowInMenu->SetActive(inMenu);
  if (inMenu) {
    m_view.m_imageDailyChallengeRedHint->SetActive(
        !DataManager::S().GetNextDailyChallengeDay(true).empty());
  } else {
    // Brings the group back to its origin over half a second, from wherever it was moved.
    tween::MoveLocal(*m_view.m_goShowInGame, {0, 0}, kSettleSeconds);
    RefreshSettingRedHint();
    BagFingerHint();
  }
  RefreshShopRedHint();
}

void BottomPanel::AnimateOverlay(bool open) {
  if (!VoGameConfig::VersionIsNew()) return;
  // An opening tween that still ran would scale the group up again after the 0 set below. Opening
  // takes 0.2 seconds, closing happens at once.
  tween::Kill(*m_view.m_goShowInMenu);
  if (open) {
    tween::Scale(*m_view.m_goShowInMenu, 1, kOverlaySeconds);
  } else {
    m_view.m_goShowInMenu->SetScale(0);
  }
}

void BottomPanel::recvPanelCountChanged() {
  // One open panel is enough to take the whole bar away; it returns when the count is back at 0.
  node().SetActive(UIMgr::current()->openPanelCount() <= 0);
}

void BottomPanel::OrderButtonsForHand() {
  // The older flow has no new-game or bag button, so the loop below would go through null
  // references there.
  if (!VoGameConfig::VersionIsNew()) return;
  std::array row{m_view.m_buttonUndo, m_view.m_buttonHint, m_view.m_buttonNewGame,
                 m_view.m_buttonBag, m_view.m_buttonSettings};
  if (PlayerStorageMgr::S().isUseLeftHand()) std::ranges::reverse(row);
  // Each button goes behind those moved before it, so the row ends up in the array's order: undo
  // first for the right hand, settings first for the left.
  for (const auto& button : row) button->node().SetAsLastSibling();
}

void BottomPanel::RefreshShopRedHint() {
  m_view.m_imageShopRedHint->SetActive(DataManager::S().GetBagHasNew());
}

void BottomPanel::RefreshSettingRedHint() {
  if (!m_view.m_goSettingRedHint) return;
  const auto& player = PlayerStorageMgr::S();
  // The dot waits for the first win and goes for good once onClickSettings clears the flag.
  m_view.m_goSettingRedHint->SetActive(player.isFirstSettingInGame() && player.totalWinCount() > 0);
}

void BottomPanel::BagFingerHint() {
  if (!m_view.m_spineFingerBag) return;
  // Both must hold: something new in the bag, and no earlier opening under the finger.
  m_view.m_spineFingerBag->SetActive(DataManager::S().GetBagHasNew() &&
                                     Prefs().GetInt(kBagFingerKey) == 0);
}

void BottomPanel::recvTriggerAutoHint(int, const Params& param) {
  if (!GameMgr::S().IsInGame() || param.empty() || !m_view.m_goShowInGame->ActiveSelf()) return;
  // Each accepted message starts from a clean state, so a second true does not stack another
  // endless tween on the light, and false just ends the glow.
  StopHintGlow();
  if (param.Get<bool>(0) != true) return;
  m_view.m_spineFinger->SetActive(true);
  // The light starts at alpha 0, where StopHintGlow left it, and swings to 1 and back, half a
  // second each way.
  tween::Fade(*m_view.m_imageHintLight, 1, kGlowSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BottomPanel::StopHintGlow() {
  m_view.m_spineFinger->SetActive(false);
  tween::Kill(m_view.m_imageHintIcon->node());
  // The fade loops forever, so it has to be killed before the alpha is set, or it would write over
  // the 0.
  tween::Kill(*m_view.m_imageHintLight);
  m_view.m_imageHintLight->color = kWhite.WithAlpha(0);
}

bool BottomPanel::ProcessBackToHomeGuide() {
  const GuideOffer onPlay{.target = m_view.m_buttonPlay.Get(), .pulse = false};
  // The forced step goes before the stored ones: while it is needed, none of the offers below is
  // made.
  if (DataManager::S().NeedShowForceGuide(ConstData::eForceGuides::ForcePlay)) {
    GuideMgr::S().ProcessForceGuides(ConstData::eForceGuides::ForcePlay, onPlay.target, true,
                                     GuideOffer::kMaskAlpha, onPlay.maskDelay, 0, 0);
    return true;
  }

  // All are offered, in this order: one that is refused may store another as the step that is due.
  const GuideOffer onShop{.target = m_view.m_buttonShop.Get(), .handOffsetX = kShopHandOffset};
  bool shown = onShop(eGuideStep::OpenShop);
  // The |= evaluates every offer even when one has already been shown; a || would skip the later
  // ones.
  shown |= onShop(eGuideStep::OpenShopAgain);
  shown |= onShop(eNewGuideStepVersion::OpenShop);
  shown |= onShop(eNewGuideStepVersion::OpenShopAgain);
  // When this step is stored, the home queue waits whatever the offer itself answers.
  if (PlayerStorageMgr::S().guideStep() == static_cast<int>(eNewGuideStepVersion::ClickPlay1st)) {
    onPlay(eNewGuideStepVersion::ClickPlay1st);
    shown = true;
  }
  shown |= onPlay(eNewGuideStepVersion::ClickPlay2nd);
  return shown;
}

void BottomPanel::recvClosePanel(int, const Params& param) {
  // The message's first value names the panel that closed.
  const auto closed = param.Get<eUIClassName>(0);
  if (closed != eUIClassName::BagPanel && closed != eUIClassName::ShopPanel) return;
  const GuideOffer onPlay{.target = m_view.m_buttonPlay.Get(), .pulse = false};
  // The results are dropped, since nothing waits for the guide here. Steps of both lists are
  // offered, and the stored step decides which one shows.
  onPlay(eGuideStep::ClickPlay1st);
  onPlay(eGuideStep::ClickPlay2nd);
  onPlay(eGuideStep::ClickPlay3rd);
  onPlay(eNewGuideStepVersion::ClickPlay2nd);
  onPlay(eNewGuideStepVersion::ClickPlayOpenStartDialog);
}

// The newer flow clears the old game before it asks for the next; the older one leaves the choice
// to the start dialog.
void BottomPanel::onClickPlay() {
  if (VoGameConfig::VersionIsNew()) {
    GameMgr::S().ClearGame();
    GameMgr::S().GuideSuitGame(false);
  } else {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    StartGameModeDialog::Show(false);
  }
}

void BottomPanel::onClickRePlay() {
  GameMgr::S().GuideSuitGame(true);
  // Without values this folds the sheet and brings the in-game buttons back.
  Halvo::Send(eUICommonMessage::ChangeStatus);
}

// The counterpart of onClickClose: the two values raise the sheet, and the game update is switched
// off until closing sends true.
void BottomPanel::onClickNewGame() {
  Halvo::Send(eUICommonMessage::ChangeStatus, 0, true);
  Halvo::Send(eGameMessage::TriggerGameUpdate, false);
}

void BottomPanel::onClickClose() {
  Halvo::Send(eUICommonMessage::ChangeStatus);
  Halvo::Send(eGameMessage::TriggerGameUpdate, true);
}

void BottomPanel::onClickDailyChallenge() {
  openers::Panel(eUIClassName::DailyChallengePanel,
                 [](Node& panel) { panel.Require<DailyChallengePanel>().backFromGame = false; });
}

void BottomPanel::onClickShop() {
  openers::Panel(eUIClassName::ShopPanel, openers::ChooseShopPage);
}

void BottomPanel::onClickSettings() {
  // The flag must be cleared before the refresh, which reads it.
  PlayerStorageMgr::S().set_isFirstSettingInGame(false);
  RefreshSettingRedHint();
  openers::Dialog(eUIClassName::InGameSettingDialog);
}

void BottomPanel::onClickBag() {
  openers::Dialog(eUIClassName::InGameBagDialog);
  // An opening counts only while the finger points; one made earlier does not use the hint up. The
  // last call then hides the finger, as the key now holds 1.
  if (!m_view.m_spineFingerBag || !m_view.m_spineFingerBag->ActiveSelf()) return;
  Prefs().SetInt(kBagFingerKey, 1);
  BagFingerHint();
}

void BottomPanel::onClickHint() {
  SFXMgr::S().Basic(BasicSound::Tap);
  StopHintGlow();
  // Killing a tween leaves the icon at the scale it had reached, so it is put back to full size.
  m_view.m_imageHintIcon->node().SetScale(1);
  Halvo::Send(eGameMessage::ClickShowHint);
}

void BottomPanel::onClickMagic() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  if (GameMgr::S().CanUseMagic()) {
    UIMgr::current()->OpenUIDialog(eUIClassName::MagicWandDialog);
  } else {
    // Without a use of the wand, the player gets a hint with the word "Draw" in place of the
    // dialog.
    Halvo::Send(eGameMessage::TriggerMoveHint, true, Tr("Draw"));
  }
}

void BottomPanel::onClickPause() { openers::Dialog(eUIClassName::BackDialog); }

void BottomPanel::onClickUndo() { Halvo::Send(eGameMessage::ClickUndo); }

// True when undo is pressed and false when it is released; a click is sent separately by
// onClickUndo.
void BottomPanel::onTriggerPress(bool bStartPress) {
  Halvo::Send(eGameMessage::PressUndo, bStartPress);
}

}  // namespace patience
