#pragma once

#include "services/ads/ad_fill.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Text;

/// What the fly box holds: a few coins for closing it, or many times as many after a video. It
/// pauses the game.
class UIFlyBoxRewardDialog final : public VoDialog {
 public:
  struct View {
    Ref<Text> m_rewardText;
    Ref<Button> m_videoButton;
    Ref<Button> m_claimButton;
    Ref<Button> m_closeButton;
    Ref<Text> m_videoMultipleText;
    Ref<Text> m_textHint;  // explains the choice
  };

  explicit UIFlyBoxRewardDialog(View view) : m_view(std::move(view)) {}

  static constexpr int kMiddleVideoMultiples = 10;
  static constexpr int kHightVideoMultiples = 15;

  // Set by the opener.
  int baseCoins = 0;
  int videoADID = 0;

  void OnVideo();
  void OnClaim();
  void OnClose();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void videoDismiss(bool result, AdFillType adType);
  /// Shows what the claim will pay.
  void GetVideoReward(int rewards);
  void GetCloseReward(int rewards);
  void DestroySelf();

  View m_view;
  int m_usingMultiples = kMiddleVideoMultiples;
};

Node& BuildFlyBoxRewardDialog(Node& parent);

}  // namespace patience
