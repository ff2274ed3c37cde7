#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Sits in every win animation and reports its end to whoever plays it, who then destroys
/// `AniRoot`. With nobody to report to, it removes the animation itself.
class WinAni3dEvents final : public Component {
 public:
  using FinishedCallback = std::function<void(WinAni3dEvents&)>;

  Node* AniRoot() const { return mAniRoot.Get(); }
  void SetAniRoot(Node* root) { mAniRoot = root; }
  void SetAniFinishedCallback(FinishedCallback callback) {
    mAniFinishedCallback = std::move(callback);
  }

  /// For the animation to call at its end.
  void OnAniFinished();

 private:
  Ref<Node> mAniRoot;
  FinishedCallback mAniFinishedCallback;
};

}  // namespace patience
