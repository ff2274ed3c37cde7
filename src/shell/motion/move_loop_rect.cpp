/*
 * Each frame turns the rectangle at its limits and then steps it, so it may lie past a limit until
 * the next frame.
 */
#include "shell/motion/move_loop_rect.h"

#include "engine/services.h"
#include "shell/motion/swing.h"

namespace patience {

void MoveLoopRect::OnFirstFrame() { oriPos = rectTrans->anchoredPosition; }

void MoveLoopRect::OnFrame() {
  Vec2& position = rectTrans->anchoredPosition;
  // A start at 10 with an offset of 5 swings between 5 and 15.
  TurnAtLimits(position.x, velocityX, oriPos.x - offsetX, oriPos.x + offsetX);
  TurnAtLimits(position.y, velocityY, oriPos.y - offsetY, oriPos.y + offsetY);
  position += Vec2(velocityX, velocityY) * Time::Delta();
}

}  // namespace patience
