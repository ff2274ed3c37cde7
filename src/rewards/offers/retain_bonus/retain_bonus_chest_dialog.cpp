/*
 * Runs the dialog from the reward to the payment. OnFirstFrame hides the hint and the claim
 * button, takes the reward from VoRewardMgr and checks it; ShowChests then fills the holders, adds
 * up the coins and reveals the button after a pause. OnClickClaim can therefore rely on a finished
 * total. Both the claim and a rejected reward leave through Close.
 */
#include "rewards/offers/retain_bonus/retain_bonus_chest_dialog.h"

#include <algorithm>

#include "data/progress/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_behaviour.h"
#include "services/server/vo_reward_mgr.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

// In seconds. The chests burst open at 1.1 and their figures are full size at 1.5, so the button
// comes after the coins can be read.
constexpr float kClaimDelay = 2;

}  // namespace

void RetainBonusChestDialog::OnFirstFrame() {
  // The zero alpha here and the zero scale below are the values from which the tweens in
  // ShowChests start.
  m_view.m_hintText->color = kWhite.WithAlpha(0);
  m_view.m_hintText->node().SetActive(false);
  m_view.m_claimButton->node().SetScale(0);
  m_view.m_claimButton->node().SetActive(false);
  m_view.m_claimButton->onClick.Add(this, &RetainBonusChestDialog::OnClickClaim);

  m_reward = VoRewardMgr::Instance()->reward();
  // Holders reads the reward's kind from m_reward, so the reward must be stored first. A kind
  // without holders gives zero chests and is turned away below.
  const size_t chests = Holders().size();
  const auto& coins = m_reward.rewardDetailNums;
  // A chest that would take coins is a fault of the server, as a wheel's would be.
  if (chests == 0 || m_reward.rewardDetailTypes.size() != chests || coins.size() != chests ||
      std::ranges::any_of(coins, [](int amount) { return amount < 0; })) {
    return Close();
  }
  Run(ShowChests());
}

std::vector<Ref<Node>> RetainBonusChestDialog::Holders() const {
  switch (m_reward.rewardId) {
    case VoReward::RewardType::OneChest: return {m_view.m_oneChestContainer};
    case VoReward::RewardType::DoubleChest:
      return {m_view.m_twoChest1stContainer, m_view.m_twoChest2ndContainer};
    default: return {};
  }
}

Routine RetainBonusChestDialog::ShowChests() {
  co_await NextFrame();
  const auto holders = Holders();
  for (size_t i = 0; i < holders.size(); ++i) {
    Node& chest = Instantiate(*ResMgr::S().GetBonusBoxPrefab("RetainBonusChest"), *holders[i]);
    // The chest writes its text once, on its first frame, so a number set any later would not be
    // shown.
    chest.Require<RetainBonusChestBehaviour>().coinNum = m_reward.rewardDetailNums[i];
    m_totalCoins += m_reward.rewardDetailNums[i];
  }

  co_await Seconds(kClaimDelay);
  m_view.m_hintText->node().SetActive(true);
  m_view.m_claimButton->node().SetActive(true);
  // The hint starts to fade in 0.4 seconds after the button begins to grow, and is still fading
  // when the button reaches full size at 0.5.
  tween::Tint(*m_view.m_hintText, kWhite, 0.3f).SetDelay(0.4f);
  tween::Scale(m_view.m_claimButton->node(), 1, 0.5f).SetEase(Ease::OutBack);
}

void RetainBonusChestDialog::OnClickClaim() {
  // Switched off first, so that a second tap while the dialog closes cannot pay again.
  m_view.m_claimButton->interactable = false;
  VoRewardMgr::Instance()->GetReward(m_reward.rewardId);
  DataManager::S().AddCoin(TruncateToInt(m_totalCoins), true);
  SFXMgr::S().Basic(BasicSound::Tap);
  Close();
}

void RetainBonusChestDialog::Close() {
  // This may already run on the first frame, when the reward is rejected, so the opener must have
  // set closeCallback by then.
  UIMgr::current()->CloseUIDialog(eUIClassName::RetainChestDialog);
  CallOnce(closeCallback);
}

}  // namespace patience
