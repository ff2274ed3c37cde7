#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_fill.h"

namespace patience {

class Button;
class Text;

/// The ways to more coins: a video and, outside a game, the lucky wheel.
class CoinShopDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_cellLuckySpin;
    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonWatchVideo;
    Ref<Button> m_buttonLuckySpin;
    Ref<Text> m_textWatchReward;
    Ref<Node> m_goVideoLine;
    Ref<Node> m_goLuckySpinLine;
  };

  explicit CoinShopDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void onClickClose();
  void onClickWatchVideo();
  void onClickLuckySpin();
  void videoDismiss(bool result, AdFillType adType);

  View m_view;
};

Node& BuildCoinShopDialog(Node& parent);

}  // namespace patience
