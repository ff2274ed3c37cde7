/*
 * Opens the star box as a page: the chest opens in the first frame, and the claim button appears
 * when its show is over. The button only closes the page. It is the message about the closing that
 * starts the claiming dialog, so the rewards are handed over from one place.
 */
#include "rewards/star_box/star_box_reward_panel.h"

#include "engine/anim/animator.h"
#include "framework/event_system.h"
#include "rewards/star_box/star_box_claiming_dialog.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void StarBoxRewardPanel::OnFirstFrame() {
  StarBoxScreen::OnFirstFrame();
  CreateChest(node()).SetShowOverCallBack(Guard([this](int) {
    OfferClaim();
    m_animatorBox->Play(BonusChestBehaviour::kWaitingState);
  }));
  OpenChest();
  Halvo::Listen(Halvo::eUICommonMessage::OnClosePanelStart, this,
                &StarBoxRewardPanel::recvClosePanelStart);
}

void StarBoxRewardPanel::onClickClaim() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::current()->CloseUIPanel(eUIClassName::StarBoxRewardPanel);
}

void StarBoxRewardPanel::recvClosePanelStart(int, const Halvo::Params& param) {
  // Other panels closing can send this message too; its first parameter tells which one it is.
  if (param.Get<eUIClassName>(0) != eUIClassName::StarBoxRewardPanel) return;
  m_animatorBox->Stop();
  StarBoxClaimingDialog::Show(m_rewards, m_nCoin1, m_nCoin2, m_nCoin3, m_shopItem);
}

}  // namespace patience
