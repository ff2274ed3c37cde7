/*
 * Runs the reveal as a chain in which the end of one stage starts the next. DoAnimation flies the
 * container in, OnCardDidAppear lets the flip clip run, the clip's signal reaches
 * OnCardFlipDidFinished through the card's callback, and OnCardDidDisappear reports the end and
 * closes the dialog. The container carries the position and scale of the flights, while the clip
 * works on the card inside it. What a tap does depends on m_nAnimationStatus.
 */
#include "rewards/shop/reveal/shop_card_face_new_comming_panel.h"

#include "engine/anim/animator.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rewards/shop/reveal/shop_card_face_animation.h"
#include "shell/screens/ui_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

using Panel = ShopCardFaceNewCommingPanel;

constexpr float kFlyInSeconds = 0.6f;
constexpr float kFlyOutSeconds = 0.9f;
constexpr float kMaskSeconds = 0.5f;
constexpr float kMaskLingers = 0.3f;
constexpr float kMaskAlpha = 0.8f;
constexpr float kShownScale = 1.5f;
constexpr float kLandedScale = 0.4f;
constexpr Vec2 kMiddle{0, 0};

/// Swings up and out to the left before it heads for its end.
Panel::Curve Flight(Vec2 from, Vec2 to) {
  // The bends are fixed offsets in world units, whatever the distance: for the flight from the
  // middle they lie at (-0.5, 0.5) and (-1, -1).
  return {from, from + Vec2(-0.5f, 0.5f), from + Vec2(-1, -1), to};
}

}  // namespace

Vec2 Panel::GetBezierPosition(float t, const Curve& controlPoints) {
  const auto& [p0, p1, p2, p3] = controlPoints;
  return Utils::CalculateBezierPoint(t, p0, p1, p2, p3);
}

Vec2 Panel::WorldToUISpace(const Node& parentCanvas, Vec2 worldPos) {
  const Vec2 screen = Camera::WorldToScreen(worldPos);
  // The way through the canvas ends in the world again, since the container's SetPosition is given
  // the result.
  return parentCanvas.ToWorld(parentCanvas.ToLocal(Camera::ScreenToWorld(screen)));
}

Animator& Panel::Flip() const { return m_view.m_animatedCardObj->Require<Animator>(); }

void Panel::OnFirstFrame() {
  m_view.m_maskImage->color = kClear;
  m_view.m_buttonSkip->onClick.Add(this, &Panel::OnClickButtonSkip);
}

void Panel::DoAnimation(Action flipOverCallback) {
  // FlyingIn also covers the flip, so a tap during either shows the face at once.
  m_nAnimationStatus = Status::FlyingIn;
  m_callBackFilpOverScroll = std::move(flipOverCallback);
  m_view.m_animatedCardObj->SetActive(true);
  // Held until the card has arrived, or the clip would run during the flight.
  Flip().SetEnabled(false);
  tween::Tint(*m_view.m_maskImage, kBlack.WithAlpha(kMaskAlpha), kMaskSeconds);

  auto& card = m_view.m_animatedCardObj->Require<ShopCardFaceAnimation>();
  card.cardAppearCallBack = Guard([this] { OnCardFlipDidFinished(); });
  card.cardNo = cardNo;
  card.previewSprite = previewSprite;

  const Node& canvas = UIMgr::current()->Canvas();
  m_animatedCardObjAppearBezierControl =
      Flight(WorldToUISpace(canvas, animationStartPosition), kMiddle);
  m_animatedCardObjDisappearBezierControl =
      Flight(kMiddle, WorldToUISpace(canvas, animationEndPosition));
  BezireCardAppear(0);
  m_tweenerAppear =
      tween::Custom(*this, kFlyInSeconds, std::bind_front(&Panel::BezireCardAppear, this))
          .SetEase(Ease::InQuad)
          .OnComplete(this, [this] { OnCardDidAppear(); });
}

void Panel::BezireCardAppear(float t) {
  m_view.m_cardContainerObj->SetPosition(
      GetBezierPosition(t, m_animatedCardObjAppearBezierControl));
  m_view.m_cardContainerObj->SetScale(Lerp(1.f, kShownScale, t));
}

void Panel::OnCardDidAppear() { Flip().SetEnabled(true); }

void Panel::OnCardFlipDidFinished() {
  m_nAnimationStatus = Status::FlyingOut;
  CallOnce(m_callBackFilpOverScroll);
  // InBack first takes t a little below 0, so BezireCardDisappear gets values outside 0 to 1.
  m_tweenerDisappear =
      tween::Custom(*this, kFlyOutSeconds, std::bind_front(&Panel::BezireCardDisappear, this))
          .SetEase(Ease::InBack)
          .OnComplete(this, [this] { OnCardDidDisappear(); });
  // Clear after 0.3 + 0.5 = 0.8 seconds, just before the card lands at 0.9.
  tween::Tint(*m_view.m_maskImage, kClear, kMaskSeconds).SetDelay(kMaskLingers);
}

void Panel::BezireCardDisappear(float t) {
  m_view.m_cardContainerObj->SetPosition(
      GetBezierPosition(t, m_animatedCardObjDisappearBezierControl));
  m_view.m_cardContainerObj->SetScale(Lerp(kShownScale, kLandedScale, t));
}

void Panel::OnCardDidDisappear() {
  CallOnce(finishedCallback);
  UIMgr::current()->CloseUIDialog(eUIClassName::CardFaceNewCardCommingDialog);
}

void Panel::OnClickButtonSkip() {
  if (m_nAnimationStatus == Status::FlyingIn) return ShowFaceAtOnce();
  // The clip was stopped and its signal will not come, so the flight out is started here and
  // completed by the Kill below in the same tap.
  if (m_nAnimationStatus == Status::Skipped) OnCardFlipDidFinished();
  m_tweenerDisappear.Kill(true);
}

void Panel::ShowFaceAtOnce() {
  // Completing the tween also runs OnCardDidAppear, which enables the animator, so this must come
  // before the animator is disabled.
  m_tweenerAppear.Kill(true);
  Node& card = *m_view.m_animatedCardObj;
  card.SetScale(1);
  Flip().SetEnabled(false);
  for (Node* part : card.Children()) part->SetActive(false);
  card.Require<ShopCardFaceAnimation>().ForceSkip();
  m_nAnimationStatus = Status::Skipped;
}

}  // namespace patience
