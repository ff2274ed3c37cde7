#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Pulses its node's scale between the scale it starts with and a target.
class ScaleAction final : public Component {
 public:
  float scaleTime = 1;  // seconds for one way
  float scaleTo = 1.5f;
  int times = 0;  // ways left, so 2 is one pulse; -1 for ever
  bool restore = true;
  bool isScaleX = true;
  bool isScaleY = true;

  void SetScaleInfo(float time, float to, int ways, bool restoreAfter, bool scaleX, bool scaleY);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  float CurrentScale() const;

  float initScale = 1;
  float scaleSpeed = 0;
};

}  // namespace patience
