#pragma once

#include "engine/scene/node.h"

namespace patience {

class Image;

/// The check mark of a signed day, which can draw itself.
class DailySignCheckerCtrl final : public Component {
 public:
  using NoArgsCallback = Action;

  struct View {
    Ref<Image> progressImage;
  };

  explicit DailySignCheckerCtrl(View view) : m_view(std::move(view)) {}

  /// Shows it filled so far. With `update` it fills on, and calls back when it is whole.
  void setVisble(bool update, float fillA, NoArgsCallback finishCall);
  void ScaleAniStart() { ThisCallBack(); }
  void ThisCallBack() { CallOnce(animationFinishCall); }

 private:
  void OnFrame() override;

  View m_view;
  bool bUpdate = false;
  NoArgsCallback animationFinishCall;
};

}  // namespace patience
