/*
 * Plays a star box's opening during a win: the box flies in, opens, and on a tap sends its rewards
 * off, each after its slot's delay. ShowBox starts two separate timelines, the flight that ends in
 * OpenChest and a timer that ends in OfferClaim. The amounts flown are those that the base class
 * stored when the chest decided them, so nothing is paid here. The dialog then closes itself
 * through CloseSoon.
 */
#include "rewards/star_box/star_box_reward_dialog.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "framework/event_system.h"
#include "rewards/star_box/reward_slots.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr float kArrivalSeconds = 1;
constexpr float kClaimDelay = 1.5f;
constexpr float kBarSeconds = 0.2f;
constexpr float kItemFlightSeconds = 0.6f;
constexpr float kCloseDelay = 1;

}  // namespace

void StarBoxRewardDialog::ShowBox(Vec2 startPosition, Action closeCallBack) {
  m_pCloseCallBack = std::move(closeCallBack);
  m_view.m_goCoverImage->SetActive(true);
  CreateChest(*m_view.m_goBoxParent);
  m_view.m_goBoxParent->SetPosition(startPosition);
  tween::Move(*m_view.m_goBoxParent, {0, 0}, kArrivalSeconds)
      .SetEase(Ease::InBack)
      .OnComplete(this, [this] { OpenChest(); });
  // Counted from the start of the flight, not its end: the box lands at 1 s and the button comes
  // at 1.5 s, half a second into the opening.
  After(kClaimDelay, [this] { OfferClaim(); });
}

void StarBoxRewardDialog::onClickClaim() {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_buttonClaim->node().SetActive(false);
  // The button comes before the lid is up, and a quick player must still see the rewards.
  m_animatorBox->Play(BonusChestBehaviour::kOpeningState, 1);
  m_view.m_goBottomBar->SetScale(0);
  m_view.m_goBottomBar->SetActive(true);
  tween::Scale(*m_view.m_goBottomBar, 1, kBarSeconds);
  SendRewardsOff();
}

void StarBoxRewardDialog::SendRewardsOff() {
  // The slots come from the chest, so this node takes them over before the box is switched off;
  // the flights still need them.
  TakeOverSlots(m_rewards, node());
  m_goBonusBox->SetActive(false);
  Run(FlyCoins(0, m_nCoin1));
  Run(FlyCoins(1, m_nCoin2));
  // A third amount of 0 means that the third slot holds an item, which flies to the bag instead.
  Run(m_nCoin3 != 0 ? FlyCoins(2, m_nCoin3) : FlyItem(2));
}

Routine StarBoxRewardDialog::FlyCoins(int slot, int coins) {
  co_await Seconds(kSlotDelays[slot]);
  ShrinkSlot(*m_rewards[slot]).OnComplete(this, [this, slot, coins] {
    Halvo::Send(Halvo::eUICommonMessage::PlayAddCoinAction, coins, m_rewards[slot]->Position());
    if (slot > 0) CloseSoon();
  });
}

Routine StarBoxRewardDialog::FlyItem(int slot) {
  co_await Seconds(kSlotDelays[slot]);
  Node& item = *m_rewards[slot];
  tween::Sequence(*this)
      .Append(
          tween::Move(item, m_view.m_goBag->Position(), kItemFlightSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(item, 0, kItemFlightSeconds).SetEase(Ease::InBack))
      .OnComplete(this, [this] { CloseSoon(); });
}

void StarBoxRewardDialog::CloseSoon() {
  After(kCloseDelay, [this] {
    // Slots 1 and 2 both lead here when all three rewards are coins, hence CallOnce.
    CallOnce(m_pCloseCallBack);
    UIMgr::current()->CloseUIDialog(eUIClassName::StarBoxRewardDialog);
  });
}

}  // namespace patience
