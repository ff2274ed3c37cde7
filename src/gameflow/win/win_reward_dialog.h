#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace patience {

class Button;
class Slider;
class Text;

/// The newer flow's rewards of a win. At a tap its star flies into the star box, which opens when
/// that fills it, and its experience flies to the top bar. Further taps hurry each step on.
/// `GameMgr` closes it once the top bar has counted.
class WinRewardDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_goDialog;
    Ref<Node> m_goStarIcon;
    Ref<Text> m_textStar;
    Ref<Node> m_goExpIcon;
    Ref<Text> m_textExp;
    Ref<Slider> m_imageSliderBar;
    Ref<Node> m_imageSliderStar;
    Ref<Text> m_textCount;
    Ref<Node> m_goStarBoxIcon;
    Ref<Text> m_textContinue;
    Ref<Button> m_buttonContinue;
    Ref<Node> m_goMask;
  };

  explicit WinRewardDialog(View view) : m_view(std::move(view)) {}

  /// `callback` runs when the experience is on its way to `targetPosition`, a point of the world.
  void SetExpInfo(int nAddExpValue, Vec2 targetPosition, Action callback);

 private:
  enum class Status { Done, Appearing, WaitingForTap, StarFlying, ExpFlying };

  void OnFirstFrame() override;

  void ShowStarProgress();
  void Appear();
  void FlyStar();
  void AddStar();
  void OpenStarBox();
  void FlyExp();
  void SendExpToBar();
  void onClickContinue();

  View m_view;
  Status m_nStatus = Status::Done;
  int m_nAddExpValue = 0;
  Vec2 m_vecTargetPosition{0, 0};
  Action m_pCloseCallBack;
  Tween m_seqShowContinue;
  Tween m_seqShowStars;
  Tween m_seqShowExp;
};

Node& BuildWinRewardDialog(Node& parent);

}  // namespace patience
