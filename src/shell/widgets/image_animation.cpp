/*
 * Counts time up to the interval, steps one frame with wrap-around, and pauses at the end of a
 * cycle.
 */
#include "shell/widgets/image_animation.h"

#include "engine/services.h"
#include "shell/actions/swing.h"

namespace patience {

void ImageAnimation::OnFirstFrame() {
  if (!sprites.empty()) img->sprite = sprites[frameNO];
}

void ImageAnimation::OnFrame() {
  if (dt > 0) {
    dt -= Time::Delta();
    return;
  }
  if (sprites.empty() || !HasTimesLeft(times) || (timer += Time::Delta()) < interval) return;
  const int count = sprites.size();
  timer = 0;
  // Adding count - 1 steps back without going negative: of 4 frames, 0 leads to 3.
  frameNO = (frameNO + (revert ? count - 1 : 1)) % count;
  img->sprite = sprites[frameNO];
  if (frameNO != (revert ? 0 : count - 1)) return;
  dt = delays;
  // A negative count is left as it is.
  if (times > 0) --times;
}

}  // namespace patience
