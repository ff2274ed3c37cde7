#pragma once

#include <optional>

#include "data/const_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace patience {

class Image;

/// The guide's overlay: a mask over the screen, with one button lifted above it and a finger on
/// that. The button's own handlers run before the guide's. It never waits for a button that cannot
/// be pressed: a step whose button is gone counts as done, and one whose button is hidden or
/// disabled is left for its next offer.
class GuideDialog final : public Component {
 public:
  struct View {
    Ref<Image> m_imageMask;
    Ref<Node> m_spineFinger;
  };

  explicit GuideDialog(View view);

  /// `maskAlpha` is out of 255. Without `bRevertTarget` the button goes away with the overlay.
  /// Without `bWorldPositionStays`, its owner may place it anew when it is pressed.
  void SetGuideTarget(Node* target, bool bRevertTarget, bool bWorldPositionStays, int maskAlpha,
                      float fDelayShowMask, bool bScaleAnimation, float fHandOffsetX,
                      float fHandOffsetY);
  void SetForceGuideTarget(ConstData::eForceGuides eForceGuideID, Node* target, bool bRevertTarget,
                           int maskAlpha, float fDelayShowMask, float fHandOffsetX,
                           float fHandOffsetY);

 private:
  void OnFrame() override;

  void Aim(Node* target, float delay, Action show);
  void showGuide(int maskAlpha, bool bScaleAnimation, Vec2 handOffset);
  void showForceGuide(int maskAlpha, Vec2 handOffset);
  /// False when there was nothing to lift, and the overlay has closed.
  bool LiftTarget(int maskAlpha, Vec2 handOffset);
  void PutTargetBack();
  void onClickGuideButton();
  void onClickForceGuideButton(ConstData::eForceGuides eForceGuideID);
  void CloseWithoutTarget();
  void Close();

  View m_view;
  Vec2 m_fingerHome;

  std::optional<ConstData::eForceGuides> m_forceGuide;  // none for a step of the lists
  Ref<Node> m_goTarget;
  bool m_bLifted = false;
  Ref<Node> m_targetParent;
  int m_nTargetSiblingIndex = 0;
  Vec2 m_vecOrgScale{1, 1};
  Vec2 m_vecOrgPosition{0, 0};
  Vec2 m_vecOrgSizeDelta{0, 0};
  Vec2 m_vecLiftedPosition{0, 0};
  bool m_bRevertTarget = false;
  bool m_bWorldPositionStays = true;
  float m_secondsOutOfReach = 0;
  int m_nTimerID = -1;
  Tween m_actions;
};

Node& BuildGuideDialog(Node& parent);

}  // namespace patience
