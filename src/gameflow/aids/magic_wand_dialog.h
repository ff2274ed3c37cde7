#pragma once

#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Text;

/// Offers the magic wand: free the first time, then for a video when there is one, else for coins.
/// It pauses the game, and tells it on the bus whether the wand was taken.
class MagicWandDialog final : public VoDialog {
 public:
  struct View {
    Ref<Text> m_textContent;
    Ref<Button> m_buttonUse;
    Ref<Button> m_buttonVideo;
    Ref<Button> m_buttonCoin;
    Ref<Text> m_coinNumText;
    Ref<Button> m_buttonClose;
  };

  explicit MagicWandDialog(View view) : m_view(std::move(view)) {}

  static constexpr int kPirce = 100;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OfferOnly(const Button& way);
  void Answer(bool taken);
  void onClickUse();
  void onClickCoin();
  void onClickVideo();
  void onClickClose();
  void OnVideoOver(bool completed);

  View m_view;
};

Node& BuildMagicWandDialog(Node& parent);

}  // namespace patience
