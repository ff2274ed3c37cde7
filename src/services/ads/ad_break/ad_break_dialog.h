#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Covers the Spider table during an ad break, and lets the player skip a break whose ad is late.
class AdBreakDialog final : public Component {
 public:
  explicit AdBreakDialog(Button& skip);

 private:
  void OnFirstFrame() override;

  Ref<Button> m_buttonSkipAd;
};

Node& BuildAdBreakDialog(Node& parent);

}  // namespace patience
