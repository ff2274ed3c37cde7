#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// One button that starts a new player's Solitaire, drawing one card.
class StartSolitaireModeDialog final : public Component {
 public:
  explicit StartSolitaireModeDialog(Button& play);

 private:
  void OnFirstFrame() override;
  void OnClickPlay();

  Ref<Button> m_buttonPlay;
};

Node& BuildStartSolitaireModeDialog(Node& parent);

}  // namespace patience
