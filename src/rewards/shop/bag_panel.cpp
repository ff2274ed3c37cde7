/*
 * Runs the bag's four tabs and holds the game still while it is open. The first frame turns on the
 * starting tab, shows its page and only then listens to the tabs; from there on a tab change
 * stores the new index and shows that page. Destruction lets the game go on unless a shop is still
 * open.
 */
#include "rewards/shop/bag_panel.h"

#include "data/progress/data_manager.h"
#include "engine/ui/toggle.h"
#include "framework/event_system.h"
#include "rewards/shop/animations/common_page_animation.h"
#include "rewards/shop/bag/bag_choice_pages.h"
#include "rewards/shop/bag/bag_page_card_face.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

// The shop may be open as a dialog or as a panel; without a UI manager it counts as closed.
bool IsShopOpen() {
  const UIMgr* ui = UIMgr::current();
  return ui && (ui->GetOpenedDialogByName(eUIClassName::InGameShopDialog) ||
                ui->GetOpenedUIPanelByName(eUIClassName::ShopPanel));
}

}  // namespace

BagPanel::BagPanel(View view) : m_view(std::move(view)) { hideAD = true; }

void BagPanel::SetForceOpenPageIndex(int value) {
  if (value >= 0) m_nCurrentPageIndex = value;
}

void BagPanel::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  if (m_view.m_closeButton) m_view.m_closeButton->onClick.Add(this, &BagPanel::OnClose);
  // Turned on before the tabs are listened to, so opening plays no tap and leaves LastOpenBagPage
  // as it was.
  m_view.m_tabs.m_topToggles.at(m_nCurrentPageIndex)->SetIsOn(true);
  RefreshPage();
  ReloadNewTags();
  Halvo::Listen(Halvo::eUICommonMessage::RefreshBagNew, this, &BagPanel::recvRefreshBagRedHints);
  m_view.m_buttonTest->node().SetActive(WnJni::IsTestOn("CheatBag"));
  m_view.m_buttonTest->onClick.Add(this, &BagPanel::Test);
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
  for (const auto& tab : m_view.m_tabs.m_topToggles) {
    tab->onValueChanged.Add(this, &BagPanel::OnTopToggleValueChanged);
  }
}

void BagPanel::OnDestroy() {
  VoDialog::OnDestroy();
  // Opened from the shop, it leaves the game to be resumed when that closes.
  if (!IsShopOpen()) Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

void BagPanel::OnTopToggleValueChanged(bool b) {
  const auto page = m_view.m_tabs.OtherTabThan(m_nCurrentPageIndex);
  // A switch can report both the tab going off and the one coming on; only the latter, with a tab
  // other than the current one, changes the page.
  if (!b || !page) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  DataManager::S().LastOpenBagPage = m_nCurrentPageIndex = *page;
  RefreshPage();
}

void BagPanel::RefreshPage() {
  // Reload runs at every show, so a page picks up what changed while another was in front.
  switch (m_nCurrentPageIndex) {
    case kBackgrounds: return m_view.m_tabs.Show(m_pageBackGround, BuildBagPageBackGround).Reload();
    case kCardBacks: return m_view.m_tabs.Show(m_pageCardBack, BuildBagPageCardBack).Reload();
    case kCardFaces: return m_view.m_tabs.Show(m_pageCardFace, BuildBagPageCardFace).Reload();
    case kWinAnimations:
      return m_view.m_tabs.Show(m_pageAnimation, BuildCommonPageAnimation).Reload(true);
  }
}

void BagPanel::ReloadNewTags() {
  const auto& tags = m_view.m_tabs.m_topNewTagObjs;
  tags[kBackgrounds]->SetActive(DataManager::S().GetShopBackgroundsHasNew());
  tags[kCardBacks]->SetActive(DataManager::S().GetShopCardBacksHasNew());
  // These two tabs carry no mark for new items, whatever the data holds.
  tags[kCardFaces]->SetActive(false);
  tags[kWinAnimations]->SetActive(false);
}

void BagPanel::recvRefreshBagRedHints() {
  ReloadNewTags();
  Halvo::Send(Halvo::eUICommonMessage::RefreshCoins);
}

void BagPanel::OnClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::InGameBagDialog);
}

void BagPanel::Test() {
  // If the first call gives nothing, the second is not tried. The second result is ignored,
  // because the first item alone is reason to refresh the tags.
  if (!DataManager::S().GeneratorNewBagItemBonus()) return;
  DataManager::S().GeneratorNewBagItemBonus();
  ReloadNewTags();
}

}  // namespace patience
