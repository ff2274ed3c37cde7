#pragma once

#include "engine/anim/animator.h"

namespace patience {

/// Runs an animator in bursts, for as long as it is enabled.
class AnimatorCtr final : public Component {
 public:
  float delay = 0;  // seconds before the first burst
  float duration = 0.3f;
  float interval = 3;
  Ref<Animator> animator;  // unset: that of its node
  bool resetScaleWhenStop = false;
  bool resetRotationWhenStop = false;

  void Execute();
  void StopExe();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 localScale{1, 1};  // as the burst found them
  float localEulerAngles = 0;
};

}  // namespace patience
