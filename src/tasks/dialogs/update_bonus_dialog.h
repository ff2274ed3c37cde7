#pragma once

#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Text;

/// Pays the coins for having updated, at Claim. Whoever opens it sets the public fields before its
/// first frame.
class UpdateBonusDialog final : public VoDialog {
 public:
  using Callback = Action;

  struct View {
    Ref<Text> m_rewardValueText;
    Ref<Button> m_claimButton;
  };

  explicit UpdateBonusDialog(View view) : m_view(std::move(view)) {}

  int bonusNum = 0;
  Callback closeCallback;

 private:
  void OnFirstFrame() override;
  void OnClickClaim();

  View m_view;
};

Node& BuildUpdateBonusDialog(Node& parent);

}  // namespace patience
