/*
 * Ends a win animation by handing it to the registered callback, or else destroys its root, if
 * unset the topmost parent.
 */
#include "gameflow/win/win_ani3d_events.h"

#include "engine/core/console.h"

namespace patience {

void WinAni3dEvents::OnAniFinished() {
  if (mAniFinishedCallback) {
    mAniFinishedCallback(*this);
    return;
  }
  Console::Warning("动画未注册结束回调事件!");
  Node* root = AniRoot();
  if (!root) {
    Console::Error("未设置动画的根节点!");
    root = &node();
    while (root->Parent()) root = root->Parent();
  }
  root->Destroy();
}

}  // namespace patience
