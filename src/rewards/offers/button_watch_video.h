#pragma once

#include "rewards/offers/offer_button.h"

namespace patience {

class Button;

/// Pays coins for a video, and counts down while its ad position cools down. It makes way for the
/// spin button.
class ButtonWatchVideo final : public OfferButton {
 public:
  struct View {
    Ref<Button> m_buttonContent;
    Ref<Node> m_goWatchVideoEnable;  // has an animator
    Ref<Node> m_goWatchVideoDisable;
    Ref<Text> m_textName;  // the countdown
    Ref<Node> m_goNameBg;
  };

  ButtonWatchVideo(Position where, View view);

  void Active(bool animated);
  /// A video that was already asked for still pays.
  void Freeze() override;
  void OnAdFillChanged(AdFillType adType) override;
  void ActiveVideoButton();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  void OnLuckySpinButtonAppear();
  void OnLuckySpinButtonDisappear();
  void ShowButton(bool animated, bool forceShow);
  void ShowLook(bool available);
  void HideButton();
  void RefreshButton();
  void onClickWatchVideo();
  void videoDismiss(bool result, AdFillType adType);

  View m_view;
  bool m_isCoolDown = false;
  float m_timer = 1;  // seconds since the countdown was refreshed
};

}  // namespace patience
