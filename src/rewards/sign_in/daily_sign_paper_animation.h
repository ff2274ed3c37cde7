#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Lets the cover of a day's note tremble before it is torn off.
class DailySignPaperAnimation final : public Component {
 public:
  using FinishCallback = Action;

  void StartShake(FinishCallback call);

 private:
  void OnCreate() override { basePos = node().LocalPosition(); }
  void OnFrame() override;
  void StopShake();

  Vec2 basePos{0, 0};
  float time = 0;  // since the last jump
  bool bUpdate = false;
  FinishCallback shakeFinishCall;
};

}  // namespace patience
