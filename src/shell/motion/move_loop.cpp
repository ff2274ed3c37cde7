/*
 * Steps the node in world space but checks its limits in local space, until the timer runs out.
 */
#include "shell/motion/move_loop.h"

#include "engine/services.h"
#include "shell/motion/swing.h"

namespace patience {

void MoveLoop::OnFirstFrame() {
  oriPos = node().LocalPosition();
  // The steps are in world units, so the speeds have to grow with the parent's scale.
  if (const Node* parent = node().Parent()) {
    velocityX *= parent->scale.x;
    velocityY *= parent->scale.y;
  }
}

void MoveLoop::OnFrame() {
  if (timer <= 0) return node().SetLocalPosition(*oriPos);
  timer -= Time::Delta();
  Vec2 position = node().LocalPosition();
  TurnAtLimits(position.x, velocityX, minX, maxX);
  TurnAtLimits(position.y, velocityY, minY, maxY);
  node().SetLocalPosition(position);

  // Along the node's own axes, in world units.
  const float angle = Radians(node().WorldRotation());
  // At 90 degrees, right is (0, 1) and up is (-1, 0).
  const Vec2 right(std::cos(angle), std::sin(angle)), up(-right.y, right.x);
  node().SetPosition(node().Position() + (right * velocityX + up * velocityY) * Time::Delta());
}

void MoveLoop::OnDestroy() {
  // Emptied when used: after Remove, the later destruction finds nothing to restore and leaves the
  // caller's new position alone.
  if (const auto start = std::exchange(oriPos, std::nullopt)) node().SetLocalPosition(*start);
}

void MoveLoop::Remove() {
  SetEnabled(false);
  OnDestroy();
  Destroy();
}

}  // namespace patience
