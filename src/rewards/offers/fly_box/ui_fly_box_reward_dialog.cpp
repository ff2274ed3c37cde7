/*
 * Offers the base coins at once or a multiple of them after a video. A watched video pays nothing
 * by itself: it swaps the choice for a claim button, and the claim pays. Both ways out add the
 * coins and then go through DestroySelf, which resumes the game that the first frame paused.
 */
#include "rewards/offers/fly_box/ui_fly_box_reward_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "gameflow/rewarded_video.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

void UIFlyBoxRewardDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_rewardText->text = CoinLine(baseCoins);
  // Settled once, so that the label and the payment agree even if the grade changes later. With 10
  // base coins a high grade pays 150 and any other grade 100.
  m_usingMultiples = ADMgr::S().GetVideoADGrade(videoADID) == AdFillGrade::Hight
                         ? kHightVideoMultiples
                         : kMiddleVideoMultiples;
  m_view.m_videoMultipleText->text = "x" + std::to_string(m_usingMultiples);
  m_view.m_videoButton->onClick.Add(this, &UIFlyBoxRewardDialog::OnVideo);
  m_view.m_closeButton->onClick.Add(this, &UIFlyBoxRewardDialog::OnClose);
  m_view.m_claimButton->onClick.Add(this, &UIFlyBoxRewardDialog::OnClaim);
  m_view.m_claimButton->node().SetActive(false);
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
}

void UIFlyBoxRewardDialog::OnDestroy() {
  VoDialog::OnDestroy();
  ADMgr::S().RemoveRewardVideoListener(videoADID);
}

void UIFlyBoxRewardDialog::OnVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // If no video can be shown, no listener is added and the choice stays open.
  if (!ADMgr::S().ShowVideoAD(videoADID, true)) return;
  ADMgr::S().AddRewardVideoListener(
      videoADID, Guard(std::bind_front(&UIFlyBoxRewardDialog::videoDismiss, this)));
}

void UIFlyBoxRewardDialog::videoDismiss(bool result, AdFillType) {
  // A video that earned no reward leaves the buttons as they were, so the player can try again or
  // close.
  if (!result) return;
  GetVideoReward(baseCoins * m_usingMultiples);
  CreditWatchedVideo();
}

void UIFlyBoxRewardDialog::GetVideoReward(int rewards) {
  for (Node* choice :
       {&m_view.m_closeButton->node(), &m_view.m_videoButton->node(), &m_view.m_textHint->node()}) {
    choice->SetActive(false);
  }
  m_view.m_claimButton->node().SetActive(true);
  // This amount is for display. OnClaim works out the same product again, so the two must change
  // together.
  m_view.m_rewardText->text = CoinLine(rewards);
}

void UIFlyBoxRewardDialog::OnClaim() {
  SFXMgr::S().Basic(BasicSound::Tap);
  DataManager::S().AddCoin(m_usingMultiples * baseCoins, true);
  DestroySelf();
}

void UIFlyBoxRewardDialog::OnClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  GetCloseReward(baseCoins);
}

void UIFlyBoxRewardDialog::GetCloseReward(int rewards) {
  // Both buttons go off before the coins are added, so another tap cannot pay twice.
  m_view.m_closeButton->interactable = m_view.m_videoButton->interactable = false;
  DataManager::S().AddCoin(rewards, true);
  DestroySelf();
}

void UIFlyBoxRewardDialog::DestroySelf() {
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
  UIMgr::current()->CloseUIDialog(eUIClassName::FlyBoxRewardDialog);
  // Sent after a plain close as well, since both ways out pay something.
  Halvo::Send(Halvo::eUICommonMessage::FlyBoxDidClaimReward);
}

}  // namespace patience
