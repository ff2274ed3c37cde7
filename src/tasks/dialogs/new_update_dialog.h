#pragma once

#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Image;
class Text;

/// Announces a newer version and the coins that come with it. Whoever opens it sets the public
/// fields before its first frame.
class NewUpdateDialog final : public VoDialog {
 public:
  using Callback = Action;

  struct View {
    Ref<Image> m_bonusPreviewImage;
    Ref<Text> m_rewardValueText;
    Ref<Text> m_rewardDescriptionText;
    Ref<Button> m_updateButton;
    Ref<Button> m_closeButton;
  };

  explicit NewUpdateDialog(View view) : m_view(std::move(view)) {}

  bool forceUpdate = false;  // the dialog cannot be closed
  int bonusNum = 0;
  Callback closeCallback;
  Callback updateCallback;  // at every tap on Update, which leaves the dialog open

 private:
  void OnFirstFrame() override;
  void OnClickUpdate();
  void OnClickClose();

  View m_view;
};

Node& BuildNewUpdateDialog(Node& parent);

}  // namespace patience
