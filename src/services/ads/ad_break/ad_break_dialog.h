#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Covers the Spider table during an ad break, and lets the player skip a break whose ad is late.
class AdBreakDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonSkipAd;
  };

  explicit AdBreakDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;

  View m_view;
};

Node& BuildAdBreakDialog(Node& parent);

}  // namespace patience
