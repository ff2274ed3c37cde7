#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Spins its node clockwise for a time, or for ever, and holds it at its first angle otherwise.
class Rotate final : public Component {
 public:
  bool forever = false;
  float rotateTime = 0;  // seconds left
  int rotateSpeed = 60;  // degrees a second
  int direction = 1;
  float speedFactor = 1;

  void UpdateRotate(float dt);
  float GetRotateDegrees(float dt) const { return -(speedFactor * rotateSpeed * direction * dt); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float oriLocalEulerAngles = 0;
};

}  // namespace patience
