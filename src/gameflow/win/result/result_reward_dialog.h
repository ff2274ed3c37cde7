#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class Text;

/// The bonus box after a result: it counts the win's coins up to their multiple, and pays that
/// for a video.
class ResultRewardDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_goTitle;
    Ref<Image> m_imageMultiples;
    Ref<Text> m_textHint;
    Ref<Button> m_buttonWatch;
    Ref<Button> m_buttonClaim;  // hidden until the video has been watched
    Ref<Button> m_buttonClose;
  };

  explicit ResultRewardDialog(View view) : m_view(std::move(view)) {}

  using CloseCallback = std::function<void(bool watched)>;

  void SetCloseCallback(CloseCallback callback);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ShowOffer(bool shown);
  void onAnimtorOver();
  void onClickWatch();
  void OnVideoOver(bool completed);
  void onClickClaim();
  void onClickClose();
  void Close();

  View m_view;
  Ref<Node> m_goRewardBox;
  CloseCallback m_onCloseRewardCallBack;
  bool m_bWatchVideoSuccess = false;
  bool m_holdsBigBanner = false;
};

Node& BuildResultRewardDialog(Node& parent);

}  // namespace patience
