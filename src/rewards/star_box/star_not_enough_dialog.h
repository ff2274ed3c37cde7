#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// Tells how many stars the box still needs, and offers a game of Spider to earn one.
class StarNotEnoughDialog final : public Component {
 public:
  struct View {
    Ref<Text> m_textHint;  // holds a format with {0}
    Ref<Button> m_buttonPlay;
    Ref<Button> m_buttonClose;
    Ref<Image> m_imageBoxBottom;
    Ref<Image> m_imageBoxTop;
  };

  explicit StarNotEnoughDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void onClickPlay();
  void onClickClose();

  View m_view;
};

Node& BuildStarNotEnoughDialog(Node& parent);

}  // namespace patience
