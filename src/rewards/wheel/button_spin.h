#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The button that offers the lucky wheel.
// TODO: all of it.
class ButtonSpin final : public Component {
 public:
  static ButtonSpin* spinInGame() { return nullptr; }
  bool IsAvailable() const { return false; }
  static bool IsShowedBoxToSpinAnimation() { return false; }
  void SetSpinPanelInGameIsShowed() {}
  void Active() {}
};

}  // namespace patience
