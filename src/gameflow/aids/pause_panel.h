#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The page that covers the game when the app comes back, or when the back key is pressed.
class PausePanel final : public Component {
 public:
  enum class PanelType { Pause, Quit };

  /// False when a splash ad is shown in its place.
  static bool Show(PanelType panelType);
  /// Closes it and lets game time run again.
  static void ForceClose();
};

Node& BuildPausePanel(Node& parent);

}  // namespace patience
