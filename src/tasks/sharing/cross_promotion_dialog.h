#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;

/// The poster of the maker's other game.
class CrossPromotionDialog final : public Component {
 public:
  using NoArgsCallback = Action;

  struct View {
    Ref<Image> m_posterImage;
    Ref<Button> m_mainButton;
    Ref<Button> m_closeButton;
  };

  explicit CrossPromotionDialog(View view) : m_view(std::move(view)) {}

  /// `closeCallback` runs however the dialog ends: after a tap on the poster, a second later.
  static void Show(NoArgsCallback clickCallback, NoArgsCallback closeCallback);

  /// Shows the data folder's poster for the current language, or failing that the shipped one.
  void _UpdateSpriteWithLocalFile();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnClickMain();
  void OnClickClose();
  void Close();

  View m_view;
  NoArgsCallback m_clickCallback;
  NoArgsCallback m_closeCallback;
};

Node& BuildCrossPromotionDialog(Node& parent);

}  // namespace patience
