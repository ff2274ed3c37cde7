#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Text;

/// The older flow's choice between Spider and Solitaire, for an ordinary game or a challenge.
class StartGameModeDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_spiderButton;
    Ref<Node> m_goSpineFinger;  // starts hidden
    Ref<Button> m_solitaireButton;
    Ref<Button> m_closeButton;
    Ref<Text> m_spiderWinCount;
    Ref<Text> m_solitaireWinCount;
  };

  explicit StartGameModeDialog(View view) : m_view(std::move(view)) {}

  static void Show(bool bChallenge);

 private:
  void OnFirstFrame() override;

  void OnClickSpider();
  void OnClickSolitaire();
  void OnClickClose();

  View m_view;
  bool m_bChallenge = false;
};

Node& BuildStartGameModeDialog(Node& parent);

}  // namespace patience
