/*
 * Advances one frame per elapsed interval and counts a loop when the index wraps to 0: with four
 * sprites, 3 + 1 becomes 0.
 */
#include "shell/actions/frame_animation.h"

#include "engine/services.h"
#include "shell/actions/swing.h"

namespace patience {

void FrameAnimation::Show(int frame) {
  if (sprites.empty()) return;
  frameNO = frame % sprites.size();
  sr->sprite = sprites[frameNO];
}

void FrameAnimation::OnFrame() {
  if (!HasTimesLeft(times)) return Show(0);
  if ((timer += Time::Delta()) < interval) return;
  // Time beyond the interval is dropped, so a slow update never skips a frame.
  timer = 0;
  Show(frameNO + 1);
  if (frameNO == 0 && times > 0) --times;
}

}  // namespace patience
