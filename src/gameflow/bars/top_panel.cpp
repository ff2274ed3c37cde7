/*
 * Runs the bar at the top: the level, coins and features of the menu, the counters of a running
 * game, and the title with the close button over an open panel. ChangeStatus picks between menu
 * and game, and the number of its values also decides whether the counters start again from zero.
 * MoveTopMenu swaps the level bar for a panel's title, while AutoShowMenu and AutoHideMenu bring
 * the bar out during a game for rewards. Parts out of use wait at TOP_MOVE_OFFSETY and slide to 0.
 */
#include "gameflow/bars/top_panel.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameflow/bars/guide_offer.h"
#include "gameflow/game_mgr.h"
#include "services/analytics/ts_sta.h"
#include "shell/screens/ui_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

using ConstData::eGuideStep;
using ConstData::eNewGuideStepVersion;
using Halvo::Params;

constexpr float kMenuSlideSeconds = 0.2f;
// The wait before the guide's mask on the bag, in place of GuideOffer's usual half second.
constexpr float kBagGuideDelay = 2;

}  // namespace

TopPanel* TopPanel::Find() { return UIMgr::Opened<TopPanel>(eUIClassName::TopPanel); }

const Text& TopPanel::menuCoinsLabel() const { return *m_view.m_textCoins.at(1); }

float TopPanel::expBarValue() const { return m_view.m_sliderExpBar->Value(); }

void TopPanel::OnCreate() {
  // The title starts at its place out of view, from which MoveTopMenu brings it to 0.
  m_view.m_goSubMenu->anchoredPosition.y += TOP_MOVE_OFFSETY;
  BindButtons();
  m_view.m_buttonTest->node().SetActive(false);
  m_view.m_textTest->text = "Test\n" + *TsSta::sABVersion;
  RegisterMessages();
}

void TopPanel::RegisterMessages() {
  using Game = Halvo::eGameMessage;
  using UI = Halvo::eUICommonMessage;
  using Halvo::Listen;

  Listen(UI::ClosePanel, this, &TopPanel::recvClosePanel);
  Listen(UI::ChangeStatus, this, &TopPanel::recvChangeStatus);
  Listen(UI::PlayAddCoinAction, this, &TopPanel::recvPlayAddCoins);
  Listen(UI::RefreshName, this, &TopPanel::recvChangeName);
  Listen(UI::RefreshStarCount, this, &TopPanel::refreshStarBox);
  Listen(UI::RefreshDailyProcess, this, &TopPanel::refreshDailyProcess);
  Listen(UI::RefreshBagNew, this, &TopPanel::refreshBagRedHints);
  Listen(UI::RefreshFBMessengerIcon, this, &TopPanel::recvRefreshFBMessengerIcon);
  Listen(UI::PlayAddItemAction, this, &TopPanel::recvPlayAddItem);
  Listen(UI::RefreshDailySignIcon, this, &TopPanel::recvRefreshDailySignIcon);
  Listen(UI::UpdateMoreGameIconFinish, this, &TopPanel::recvUpdateMoreGameIconFinish);
  Listen(UI::RefreshMoreGameAddCoinHint, this, &TopPanel::recvRefreshMoreGameAddCoinHint);
  Listen(Game::Move, this, &TopPanel::recvCardMove);
  Listen(Game::ChangeScore, this, &TopPanel::recvChangeScore);
  Listen(Game::RefreshTime, this, &TopPanel::recvRefreshTime);
  Listen(Game::RefreshGameStatRedPoint, this, &TopPanel::recvRefreshGameStatRedPoint);
}

void TopPanel::OnFirstFrame() {
  ShowCoins();
  ShowStars();
  refreshDailyProcess();
  refreshBagRedHints();
}

void TopPanel::recvChangeStatus(int, const Params& param) {
  // Two values or more mean the menu over a running game. Exactly one resets the counters further
  // down; with none, as when the bottom bar's sheet is closed, the game's moves, score and time
  // stay as they are.
  m_bInMenu = !GameMgr::S().IsInGame() || param.size() >= 2;
  for (const auto& part : {m_view.m_goMainMenu, m_view.m_goOtherMenu}) part->SetActive(m_bInMenu);
  // An open panel has no way out but the title's close button.
  m_view.m_goSubMenu->SetActive(m_bInMenu || UIMgr::current()->openPanelCount() > 0);
  m_view.m_goInGame->SetActive(!m_bInMenu);
  // Outside the menu the level and the coins only come out for a dialog's rewards to fly to.
  m_view.m_rtMainMenu->Get<Canvas>()->overrideSorting = !m_bInMenu;
  AniTopMenu(m_bInMenu, kMenuSlideSeconds);
  recvChangeName();

  if (m_bInMenu) {
    refreshExp(0);
    refreshButtons();
    recvRefreshDailySignIcon();
    recvUpdateMoreGameIconFinish();
  } else if (param.size() == 1) {
    refreshExp(0);
    recvRefreshGameStatRedPoint();
    refreshShopRedHint();
    // The handlers read their value from a message, so they are called directly with a message
    // that holds 0.
    const Params zero({std::any(0)});
    recvCardMove(0, zero);
    recvChangeScore(0, zero);
    recvRefreshTime(0, zero);
  }
}

void TopPanel::recvChangeName() { m_view.m_textName->text = PlayerStorageMgr::S().name(); }

void TopPanel::AniTopMenu(bool isShow, float duration) {
  if (!VoGameConfig::VersionIsNew()) return;
  Node& starBox = m_view.m_buttonStarBox->node();
  for (Node* part :
       {&*m_view.m_rtMainMenu, &*m_view.m_rtOtherMenuL, &*m_view.m_rtOtherMenuR, &starBox}) {
    // A slide still under way would otherwise go on moving the parts after the else branch has
    // placed them.
    tween::Kill(*part);
  }
  if (isShow) {
    tween::MoveAnchoredY(*m_view.m_rtMainMenu, 0, duration);
    tween::MoveAnchoredX(*m_view.m_rtOtherMenuL, 0, duration);
    tween::MoveAnchoredX(*m_view.m_rtOtherMenuR, 0, duration);
    tween::Scale(starBox, 1, duration);
    m_view.m_goImageDis->SetActive(false);
    m_view.m_buttonSetting->node().SetActive(false);
  } else {
    // Hiding is immediate. The same distance serves sideways, negative for the left part and
    // positive for the right.
    m_view.m_rtMainMenu->anchoredPosition.y = TOP_MOVE_OFFSETY;
    m_view.m_rtOtherMenuL->anchoredPosition.x = -TOP_MOVE_OFFSETY;
    m_view.m_rtOtherMenuR->anchoredPosition.x = TOP_MOVE_OFFSETY;
    starBox.SetScale(0);
  }
}

void TopPanel::MoveTopMenu(bool bShowMainMenu, float duration, const std::string& panelTitle) {
  // The title changes only when a panel comes; on the way back the old text stays while it slides
  // out.
  if (!bShowMainMenu) {
    m_view.m_textOpenPanelTitle->text = Tr(panelTitle);
    m_view.m_goSubMenu->SetActive(
        true);  // a panel that opens over a game needs its close button too
  }
  Node& leaving = bShowMainMenu ? *m_view.m_goSubMenu : *m_view.m_goMainMenu;
  Node& coming = bShowMainMenu ? *m_view.m_goMainMenu : *m_view.m_goSubMenu;
  const float featuresX = bShowMainMenu ? 0 : -Utils::GetCanvasSize().x;
  // A swap that is still running is dropped, so that opening and closing in quick succession don't
  // pull the same nodes two ways.
  m_titleSwap.Kill();
  // The leaving part goes out in the first half and the other comes in during the second. Inserted
  // at 0, the features' sideways move runs alongside for the whole duration.
  m_titleSwap = tween::Sequence(*this)
                    .Append(tween::MoveAnchoredY(leaving, TOP_MOVE_OFFSETY, duration / 2))
                    .Append(tween::MoveAnchoredY(coming, 0, duration / 2))
                    .Insert(0, tween::MoveLocalX(*m_view.m_goOtherMenu, featuresX, duration));
}

void TopPanel::ShowLevelBar(bool isShow) {
  m_view.m_goMainMenu->SetActive(isShow);
  m_view.m_goImageDis->SetActive(isShow);
  m_view.m_rtMainMenu->anchoredPosition.y = isShow ? 0 : TOP_MOVE_OFFSETY;
}

void TopPanel::ShowExpSliderBar(bool isShow) {
  if (m_bInMenu) return;  // the menu keeps its level bar when the shop closes
  ShowLevelBar(isShow);
  m_view.m_buttonCoinShop.at(1)->node().Child(0).SetActive(!isShow);
}

// Not a mere query: it brings the level bar out first, so that the position is the one the bar has
// when shown.
Vec2 TopPanel::ExpSliderBarStartPos() {
  ShowLevelBar(true);
  return m_view.m_sliderExpBar->node().Position();
}

// During a game the bar is brought out and the coin buttons are locked until AutoHideMenu. Coins
// are added through DataManager, experience through this panel.
void TopPanel::AutoShowMenu(eAddType addType, int addValue) {
  if (!m_bInMenu) {
    m_view.m_goMainMenu->SetActive(true);
    if (VoGameConfig::VersionIsNew()) ShowLevelBar(true);  // it waits out of view there
    m_view.m_buttonSetting->node().SetActive(false);
    SetButtonCoinShopIsInteractable(false);
  }
  if (addType == eAddType::COIN) DataManager::S().AddCoin(addValue, true);
  if (addType != eAddType::EXP) return;
  if (VoGameConfig::VersionIsNew()) {
    AddExp(addValue);
  } else {
    refreshExp(addValue);
  }
}

void TopPanel::AutoHideMenu() {
  // Matches the test in AutoShowMenu: in the menu nothing was brought out, so nothing is put away.
  if (m_bInMenu) return;
  m_view.m_goMainMenu->SetActive(false);
  // In the newer flow the setting button stays hidden, as AniTopMenu also leaves it.
  if (!VoGameConfig::VersionIsNew()) m_view.m_buttonSetting->node().SetActive(true);
  SetButtonCoinShopIsInteractable(true);
}

void TopPanel::SetButtonCoinShopIsInteractable(bool interactable) {
  for (const auto& button : m_view.m_buttonCoinShop) button->interactable = interactable;
}

void TopPanel::SetCloseButtonInteractable(bool interactable) {
  m_view.m_buttonClose->interactable = interactable;
}

void TopPanel::TriggerGameTopMenuButton(bool bEnable) {
  // The bag button can be absent, so it is tested first.
  if (m_view.m_buttonInGameBag) m_view.m_buttonInGameBag->interactable = bEnable;
  m_view.m_buttonInGameStat->interactable = bEnable;
}

void TopPanel::ForceHideInGame() { m_view.m_goInGame->SetActive(false); }

void TopPanel::ForceHideAll() {
  // The title and its close button are left alone.
  for (const auto& part : {m_view.m_goInGame, m_view.m_goMainMenu, m_view.m_goOtherMenu})
    part->SetActive(false);
}

void TopPanel::GuideForceClickClose(eGuideStep step, float fDelay) {
  GuideOffer{m_view.m_buttonClose.Get(), fDelay}(step);
}

void TopPanel::NewGuideForceClickClose(eNewGuideStepVersion step, float fDelay) {
  GuideOffer{m_view.m_buttonClose.Get(), fDelay}(step);
}

bool TopPanel::ProcessBackToHomeGuide() {
  const GuideOffer onStarBox{m_view.m_buttonStarBox.Get()};
  // The step of the second list is offered only if the first was refused.
  if (!onStarBox(eGuideStep::OpenStarBox) && !onStarBox(eNewGuideStepVersion::OpenStarBox)) {
    return false;
  }
  // The box may still be growing from 0 after AniTopMenu; it is set to full size at once for the
  // guide to point at.
  tween::Kill(m_view.m_buttonStarBox->node());
  m_view.m_buttonStarBox->node().SetScale(1);
  return true;
}

void TopPanel::recvClosePanel(int, const Params& param) {
  refreshButtons();
  // Any closing panel refreshes the buttons, but only the star box's rewards lead on to the
  // guide's bag steps.
  if (param.Get<eUIClassName>(0) != eUIClassName::StarBoxRewardPanel) return;
  const GuideOffer onBag{m_view.m_buttonBag.Get(), kBagGuideDelay};
  onBag(eGuideStep::OpenBag);
  onBag(eNewGuideStepVersion::OpenBag);
}

}  // namespace patience
