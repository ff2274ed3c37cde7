/*
 * Runs a two-page shop on top of a halted game. The first frame turns on the toggle of the
 * starting page, hooks the toggles, draws the page and the new-item tags and stops the game;
 * destruction lets the game go on. The toggles and RefreshPage share m_nCurrentPageIndex, which is
 * therefore changed before a redraw.
 */
#include "rewards/shop/shop_panel.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "engine/ui/toggle.h"
#include "framework/event_system.h"
#include "gameflow/bars/top_panel.h"
#include "rewards/shop/animations/common_page_animation.h"
#include "rewards/shop/card_faces/shop_page_card_face.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

/// Stops the game and brings the level and the coins over it, or the reverse.
void CoverGame(bool covered) {
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, !covered);
  TopPanel* bar = TopPanel::Find();
  if (bar && VoGameConfig::VersionIsNew()) bar->ShowExpSliderBar(covered);
}

}  // namespace

ShopPanel::ShopPanel(View view) : m_view(std::move(view)) { hideAD = true; }

void ShopPanel::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  Halvo::Listen(Halvo::eUICommonMessage::RefreshCoins, this, &ShopPanel::OnRefreshCoins);
  // Set ahead of the listeners, so that this first selection does not reach
  // OnTopToggleValueChanged, which would play a tap and turn to the other page. An index outside
  // the toggles throws.
  m_view.m_tabs.m_topToggles.at(m_nCurrentPageIndex)->SetIsOn(true);
  for (const auto& tab : m_view.m_tabs.m_topToggles) {
    tab->onValueChanged.Add(this, &ShopPanel::OnTopToggleValueChanged);
  }
  RefreshPage();
  OnRefreshCoins();
  if (m_view.m_buttonClose) {
    m_view.m_buttonClose->onClick.Add(this, [] {
      SFXMgr::S().Basic(BasicSound::CloseDialog);
      UIMgr::current()->CloseUIDialog(eUIClassName::InGameShopDialog);
    });
  }
  CoverGame(true);
}

void ShopPanel::OnDestroy() {
  VoDialog::OnDestroy();
  if (!Application::IsQuitting()) CoverGame(false);
}

void ShopPanel::OnTopToggleValueChanged(bool b) {
  const auto page = m_view.m_tabs.OtherTabThan(m_nCurrentPageIndex);
  // A toggle going off reports false and is ignored, so it neither taps nor redraws.
  if (!b || !page) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_nCurrentPageIndex = *page;
  RefreshPage();
}

void ShopPanel::OnRefreshCoins() {
  auto& data = DataManager::S();
  m_view.m_tabs.m_topNewTagObjs[kCardFaces]->SetActive(data.GetShopCardFacesHasNew());
  m_view.m_tabs.m_topNewTagObjs[kWinAnimations]->SetActive(data.GetShopWinAnimationsHasNew());
}

void ShopPanel::RefreshPage() {
  if (m_nCurrentPageIndex == kCardFaces) {
    m_view.m_tabs.Show(m_goPageBuyCardFace, BuildShopPageCardFace).Reload();
    // Null until the animation page has first been shown.
    if (m_goPageAnimation) m_goPageAnimation->ForceUnRegisterEvent();
  } else {
    m_view.m_tabs.Show(m_goPageAnimation, BuildCommonPageAnimation).Reload(false);
  }
}

}  // namespace patience
