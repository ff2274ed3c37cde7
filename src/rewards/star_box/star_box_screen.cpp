/*
 * Holds the steps that the star box screens share: input block, claim button, chest and payment.
 * CreateChest must come before OpenChest, which uses the animator it finds, and OfferClaim ends
 * the block that OnFirstFrame began. Payment happens when the chest reports its contents, so the
 * coins do not depend on the claim being tapped.
 */
#include "rewards/star_box/star_box_screen.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/animator.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "gameflow/bars/top_panel.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void StarBoxScreen::OnFirstFrame() {
  UIMgr::current()->TriggerBlockPanel(true);
  m_buttonClaim->onClick.Add(this, &StarBoxScreen::onClickClaim);
  m_buttonClaim->node().SetActive(false);
  if (auto* bar = TopPanel::Find()) bar->SetButtonCoinShopIsInteractable(false);
}

void StarBoxScreen::OnDestroy() {
  // While the application quits, the top bar is left alone, as it may already be gone.
  if (m_bQuitApplication) return;
  if (auto* bar = TopPanel::Find()) bar->SetButtonCoinShopIsInteractable(true);
}

BonusChestBehaviour& StarBoxScreen::CreateChest(Node& parent) {
  m_goBonusBox = Instantiate(*ResMgr::S().GetBonusBoxPrefab("BonusChest"), parent);
  m_animatorBox = m_goBonusBox->Require<Animator>();
  auto& chest = m_goBonusBox->Require<BonusChestBehaviour>();
  m_rewards = chest.rewardSlots();
  // Has to be in place before the chest's first frame, when the bonus is decided.
  chest.bonusDecidedCallBack = Guard(std::bind_front(&StarBoxScreen::Pay, this));
  return chest;
}

void StarBoxScreen::OpenChest() {
  m_animatorBox->SetEnabled(true);
  m_animatorBox->Play(BonusChestBehaviour::kOpeningState);
  After(BonusChestBehaviour::kOpensAt, [] { SFXMgr::S().Effect(EffectSound::OpenBox); });
}

void StarBoxScreen::OfferClaim() {
  UIMgr::current()->TriggerBlockPanel(false);
  m_buttonClaim->node().SetActive(true);
}

void StarBoxScreen::Pay(int coin1, int coin2, int coin3, ShopItem* item) {
  m_nCoin1 = coin1;
  m_nCoin2 = coin2;
  m_nCoin3 = coin3;
  m_shopItem = item;

  auto& storage = PlayerStorageMgr::S();
  // The price is taken off rather than the count set to 0, so spare stars carry over: 7 stars with
  // a price of 5 leave 2.
  storage.set_starCount(storage.starCount() - DataManager::S().GetStarBoxOpenStar());
  storage.set_openStarBoxCount(SaturatingAdd(storage.openStarBoxCount(), 1));
  DataManager::S().AddCoinWithoutUIRefresh(coin1 + coin2 + coin3);
}

}  // namespace patience
