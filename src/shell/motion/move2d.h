#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Slides its node in a straight line to a local position, then removes itself.
class Move2d final : public Component {
 public:
  Move2d(Vec2 target, float seconds) : to(target), duration(seconds) {}

  /// Jumps to the end.
  void Stop();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Vec2 to;
  float duration;
  Vec2 units{0, 0};  // a second
  bool stopped = false;
  float delta = 0;
};

}  // namespace patience
