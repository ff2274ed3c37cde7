#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace patience {

/// Swings its node between local limits for a time, then holds it where it started. The node is
/// back there too when the component goes.
class MoveLoop final : public Component {
 public:
  float velocityX = 0, minX = 0, maxX = 0;
  float velocityY = 0, minY = 0, maxY = 0;
  float timer = 0;  // seconds of movement left

  /// Destroys it, but lets go of the node at once, so that the caller can place it elsewhere.
  void Remove();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::optional<Vec2> oriPos;
};

}  // namespace patience
