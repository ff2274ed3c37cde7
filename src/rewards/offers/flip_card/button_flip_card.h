#pragma once

#include "rewards/offers/offer_button.h"

namespace patience {

class Button;

/// Offers the flip-card game while there is an interstitial for it, a few times a day. After a tap
/// it stays away until it is enabled again.
class ButtonFlipCard final : public OfferButton {
 public:
  struct View {
    Ref<Text> m_textPolicyInfo;
    Ref<Button> m_contentGameObject;
    Ref<Text> m_textRemaining;
  };

  ButtonFlipCard(Position where, View view);

  void Active();
  void Freeze() override;
  /// Shows or hides the button by the supply of ads.
  void QueryIsExist();
  void ShowFlipCardButton();
  void HideFlipCardButton();
  void OnClickButton();
  void OnAdFillChanged(AdFillType adType) override;
  void CheckTestInfo() override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  View m_view;
};

}  // namespace patience
