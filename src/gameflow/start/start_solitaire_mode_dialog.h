#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// One button that starts a new player's Solitaire, drawing one card.
class StartSolitaireModeDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonPlay;
  };

  explicit StartSolitaireModeDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void OnClickPlay();

  View m_view;
};

Node& BuildStartSolitaireModeDialog(Node& parent);

}  // namespace patience
