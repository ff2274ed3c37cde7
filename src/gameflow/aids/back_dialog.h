#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// The older flow's menu over a game, which it pauses: another deal, the same again, or home.
class BackDialog final : public Component {
 public:
  struct View {
    Ref<Text> m_textBack;
    Ref<Button> m_buttonBacks;  // a new deal; in a challenge, back to the calendar
    Ref<Image> m_imageBackIcon;
    Ref<Button> m_buttonReplays;
    Ref<Button> m_buttonHomes;
  };

  explicit BackDialog(View view) : m_view(std::move(view)) {}

  /// Closes the menu and lets the game run again.
  void onClickClose(bool bQuitGame);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void onClickBack();
  void onClickReplay();
  void onClickHome();

  View m_view;
  double m_nPauseTime = 0;  // unix time at which it opened; 0 before that
};

Node& BuildBackDialog(Node& parent);

}  // namespace patience
