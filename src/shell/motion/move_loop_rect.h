#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Swings an interface rectangle about its start position, without end.
class MoveLoopRect final : public Component {
 public:
  explicit MoveLoopRect(Node& moved) : rectTrans(moved) {}

  /// Speeds, and how far it swings to either side.
  float velocityX = 0, offsetX = 0;
  float velocityY = 0, offsetY = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Node> rectTrans;
  Vec2 oriPos{0, 0};
};

}  // namespace patience
