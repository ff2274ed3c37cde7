#pragma once

#include <array>

#include "engine/anim/tween.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Animator;
class Button;
class Image;

/// Shows a card just bought: it flies from its grade to the middle, flips, and flies into the
/// grid. A first tap turns it at once and a second ends the show. Set the fields, then call
/// `DoAnimation`.
class ShopCardFaceNewCommingPanel final : public Component {
 public:
  using Curve = std::array<Vec2, 4>;

  struct View {
    Ref<Node> m_cardContainerObj;
    Ref<Node> m_animatedCardObj;  // with the flip's animator and a `ShopCardFaceAnimation`
    Ref<Image> m_maskImage;
    Ref<Button> m_buttonSkip;
  };

  explicit ShopCardFaceNewCommingPanel(View view) : m_view(std::move(view)) {}

  Sprite previewSprite;
  Vec2 animationStartPosition{0, 0};  // in the world
  Vec2 animationEndPosition{0, 0};
  int cardNo = 1;
  Action finishedCallback;

  void DoAnimation(Action flipOverCallback);

  static Vec2 GetBezierPosition(float t, const Curve& controlPoints);
  static Vec2 WorldToUISpace(const Node& parentCanvas, Vec2 worldPos);

 private:
  enum class Status { FlyingIn, Skipped, FlyingOut };

  void OnFirstFrame() override;

  void BezireCardAppear(float t);
  void OnCardDidAppear();
  void OnCardFlipDidFinished();
  void BezireCardDisappear(float t);
  void OnCardDidDisappear();
  void OnClickButtonSkip();
  void ShowFaceAtOnce();
  Animator& Flip() const;

  View m_view;
  Curve m_animatedCardObjAppearBezierControl{};
  Curve m_animatedCardObjDisappearBezierControl{};
  Action m_callBackFilpOverScroll;
  Status m_nAnimationStatus = Status::FlyingIn;
  Tween m_tweenerAppear;
  Tween m_tweenerDisappear;
};

Node& BuildCardFaceNewCardCommingDialog(Node& parent);

}  // namespace patience
