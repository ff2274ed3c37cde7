#pragma once

#include "engine/anim/tween.h"
#include "engine/core/run_static.h"
#include "engine/scene/node.h"

namespace patience {

class Animator;
class Button;
class Text;

/// A winged gift that crosses the table and comes back, some time into a game, provided that a
/// well-paying video is ready. A tap on it opens a `UIFlyBoxRewardDialog`.
class UIFlyBox final : public Component {
 public:
  struct View {
    Ref<Button> m_mainButton;
    Ref<Text> m_coinText;
    Ref<Animator> m_flyAnimator;
  };

  explicit UIFlyBox(View view) : m_view(std::move(view)) {}

  static constexpr int kBaseCoins = 10;
  static constexpr float kAdNoFillRequeryInterval = 15;
  static constexpr float kFlyBoxGUIWidth = 100;
  // Flights in canvas units a second, each with the pace of its wings.
  static constexpr float kFlyNormalSpeed = 130;
  static constexpr float kAnimationNormalSpeed = 0.3f;
  static constexpr float kFlyQuickSpeed = 850;
  static constexpr float kAnimationQuickSpeed = 2;
  static constexpr const char* kFlyingTweenerId = "flyingAnimation";

  /// Null while the scene has none.
  static UIFlyBox* Current() { return s_instance->Get(); }

  /// Schedules the next box. `bFirst` is for a new deal; past the level that unlocks the box, only
  /// every second deal gets one.
  void Active(bool bFirst);
  /// Chases the box away; none comes until the next `Active`.
  void Freeze();
  void TryToShowFlyBox();
  void ShowFlyBox();
  void ShowEscape();
  void OnClickMainButton();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  bool DealGetsABox();
  void TryAfter(float seconds);
  void CancelFlights();
  void SetShown(bool shown);
  /// Just out of view on the right.
  Vec2 RightEnd() const;

  static inline RunStatic<Ref<UIFlyBox>> s_instance;

  View m_view;
  Vec2 m_originalAnchoredPosition{0, 0};
  Tween m_flyingTweener;
  int m_round = 0;
};

Node& BuildFlyBox(Node& canvas);

}  // namespace patience
