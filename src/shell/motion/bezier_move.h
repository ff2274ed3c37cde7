#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Flies its node along a cubic Bézier curve of local points, and destroys it at the end.
class BezierMove final : public Component {
 public:
  Vec2 p0{0, 0}, p1{0, 0}, p2{0, 0}, p3{0, 0};
  float moveTime = 1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float t = 0;
};

}  // namespace patience
