#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Shows the smoothed frame rate and frame time at the foot of the screen.
class FPSDisplay final : public Component {
  void OnFrame() override;
  void OnOverlay(DebugOverlay& overlay) override;

  float deltaTime = 0;
};

}  // namespace patience
