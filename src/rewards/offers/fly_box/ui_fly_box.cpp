/*
 * Runs the box as a chain of delayed calls: wait, check the video grade, fly across and back, then
 * wait again. Active starts the chain and Freeze breaks it. Both first cancel the pending call and
 * the running flight, so that two chains cannot overlap.
 */
#include "rewards/offers/fly_box/ui_fly_box.h"

#include "data/config/vo_game_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/offers/fly_box/ui_fly_box_reward_dialog.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/utils.h"

namespace patience {

void UIFlyBox::OnCreate() {
  // The first box keeps the place, and a later one does not replace it.
  if (!Current()) s_instance = Ref(this);
}

void UIFlyBox::OnFirstFrame() {
  m_originalAnchoredPosition = node().anchoredPosition;
  m_view.m_coinText->text = "x" + std::to_string(kBaseCoins);
  m_view.m_mainButton->onClick.Add(this, &UIFlyBox::OnClickMainButton);
  SetShown(false);
}

bool UIFlyBox::DealGetsABox() {
  const int level = ADMgr::currentLevel();
  const int openLevel = Ref(VoGameConfig::current())->GetAdOpenLevelConfig(AdPosition::kFlyBox);
  // At the unlocking level each deal gets a box and the round is not counted. Above it the count
  // runs 0, 1, 2, 3, which gives no, yes, no, yes, so this must be asked once per deal.
  return level == openLevel || (level > openLevel && m_round++ % 2 == 1);
}

void UIFlyBox::Active(bool bFirst) {
  // Returns before anything is cancelled, so clearing away an earlier box is left to Freeze.
  if (bFirst && !DealGetsABox()) return;
  CancelFlights();
  SetShown(false);
  TryAfter(bFirst ? VoGameConfig::GetFlyBoxFirstAppearDelay()
                  : VoGameConfig::GetFlyBoxAppearInterval());
}

void UIFlyBox::Freeze() {
  CancelFlights();
  // Blocks a second tap while the box is still in sight on its way out.
  m_view.m_mainButton->interactable = false;
  ShowEscape();
}

void UIFlyBox::TryAfter(float seconds) {
  After(seconds, [this] { TryToShowFlyBox(); });
}

void UIFlyBox::CancelFlights() {
  CancelCalls();
  m_flyingTweener.Kill();
}

void UIFlyBox::SetShown(bool shown) {
  m_view.m_mainButton->node().SetActive(shown);
  m_view.m_mainButton->interactable = shown;
}

Vec2 UIFlyBox::RightEnd() const {
  // On a canvas 800 wide this gives (800 + 100) / 2 = 450, where the box's left side just touches
  // the edge at 400.
  return {(Utils::GetCanvasSize().x + kFlyBoxGUIWidth) / 2, m_originalAnchoredPosition.y};
}

void UIFlyBox::TryToShowFlyBox() {
  // A position that has no video, or may not show one, has no grade either.
  const AdFillGrade grade = ADMgr::S().GetVideoADGrade(AdPosition::kFlyBox);
  if (grade == AdFillGrade::Hight || grade == AdFillGrade::Middle) return ShowFlyBox();
  TryAfter(kAdNoFillRequeryInterval);
}

void UIFlyBox::ShowFlyBox() {
  const Vec2 end = RightEnd(), start{-end.x, end.y};
  SetShown(true);
  node().anchoredPosition = start;
  m_view.m_flyAnimator->speed = kAnimationNormalSpeed;
  // Those 900 units take 900 / 130 = 6.9 s each way. The second loop brings the box back to the
  // left, and the wait for the next one starts there.
  m_flyingTweener = tween::MoveAnchored(node(), end, (end.x - start.x) / kFlyNormalSpeed)
                        .SetEase(Ease::Linear)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetId(kFlyingTweenerId)
                        .OnComplete(this, [this] {
                          SetShown(false);
                          TryAfter(VoGameConfig::GetFlyBoxAppearInterval());
                        });
}

void UIFlyBox::ShowEscape() {
  const Vec2 end = RightEnd();
  m_view.m_flyAnimator->speed = kAnimationQuickSpeed;
  m_flyingTweener =
      tween::MoveAnchored(node(), end, std::abs(end.x - node().anchoredPosition.x) / kFlyQuickSpeed)
          .SetEase(Ease::Linear)
          .SetId(kFlyingTweenerId)
          .OnComplete(this, [this] { SetShown(false); });
}

void UIFlyBox::OnClickMainButton() {
  Freeze();
  const Ref dialog(
      UIMgr::current()->OpenUIDialog<UIFlyBoxRewardDialog>(eUIClassName::FlyBoxRewardDialog));
  // The dialog reads both values on its first frame, so they must be set as soon as it is opened.
  dialog->baseCoins = kBaseCoins;
  dialog->videoADID = AdPosition::kFlyBox;
}

}  // namespace patience
