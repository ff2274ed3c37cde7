#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Turns its node about the vertical axis at an even speed and, if asked to, then puts it back.
class FlipAction final : public Component {
 public:
  /// Starts from the node's present angle. Without `local`, angles include those of its parents.
  void SetFlipInfo(float time, float targetAngle, bool thenRestore, bool local);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  /// What the parents add to the angle that is being steered.
  float InheritedAngle() const;

  float flipTime = 1;
  float targetAngleY = 0;
  bool restore = true;
  bool isLocal = true;
  float initAngleY = 0;
  float flipSpeed = 0;
  bool canFlip = true;
};

}  // namespace patience
