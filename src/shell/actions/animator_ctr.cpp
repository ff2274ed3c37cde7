/*
 * Alternates between Execute and StopExe, each scheduling the other, until OnDisable cancels the
 * pending call. With the defaults, bursts start at about 0, 3.3 and 6.6 seconds.
 */
#include "shell/actions/animator_ctr.h"

namespace patience {

void AnimatorCtr::OnCreate() {
  if (!animator) animator = node().Get<Animator>();
}

void AnimatorCtr::OnEnable() {
  // Without an animator the cycle never starts from here, so Execute and StopExe use it unchecked.
  if (!animator) return;
  animator->SetEnabled(false);
  After(delay, [this] { Execute(); });
}

void AnimatorCtr::OnDisable() {
  if (animator) animator->SetEnabled(false);
  CancelCalls();
}

void AnimatorCtr::Execute() {
  if (!Enabled()) return;
  localScale = node().scale;
  localEulerAngles = node().rotation;
  animator->SetEnabled(true);
  After(duration, [this] { StopExe(); });
}

void AnimatorCtr::StopExe() {
  animator->SetEnabled(false);
  if (resetScaleWhenStop) node().scale = localScale;
  if (resetRotationWhenStop) node().rotation = localEulerAngles;
  After(interval, [this] { Execute(); });
}

}  // namespace patience
