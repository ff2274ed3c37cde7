#pragma once

#include <string_view>

#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;
class Text;

/// A message to confirm, or coins to claim. Whoever opens it calls `SetData` before its first
/// frame.
class CommonDialog final : public VoDialog {
 public:
  struct View {
    Ref<Text> m_textTitle;
    Ref<Text> m_textContent;
    Ref<Text> m_textPicCoins;  // the amount; starts hidden
    Ref<Text> m_textCoins;     // stands in for a reward's missing content; starts hidden
    Ref<Button> m_buttonDone;
    Ref<Text> m_textButtonTitle;
    Ref<Button> m_buttonClose;
  };

  explicit CommonDialog(View view) : m_view(std::move(view)) {}

  /// `contentText` is a term or a ready text. `doneCallBack` runs once Done has closed the dialog.
  /// A reward is only shown: the caller pays it. A second call replaces all that the first set.
  void SetData(std::string_view contentText, Action doneCallBack, int nRewardCoinCount,
               bool bHideBbanner, bool bHideClose);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void onClickClose();
  void onClickDone();

  View m_view;
  Action m_clickDoneCallBack;
  bool m_bHideBbanner = false;
  bool m_holdsBbannerPause = false;
};

Node& BuildCommonDialog(Node& parent);

}  // namespace patience
