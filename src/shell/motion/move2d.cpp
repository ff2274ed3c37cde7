/*
 * Moves by speed times frame time, then sets the exact target, which removes the rounding gathered
 * on the way.
 */
#include "shell/motion/move2d.h"

#include "engine/services.h"

namespace patience {

// From 0 to 100 over 2 seconds is 50 a second.
void Move2d::OnFirstFrame() { units = (to - node().LocalPosition()) / duration; }

void Move2d::OnFrame() {
  if (stopped) return;
  delta += Time::Delta();
  if (delta >= duration || Approximately(delta, duration)) return Stop();
  node().anchoredPosition += units * Time::Delta();
}

void Move2d::Stop() {
  delta = 0;
  stopped = true;
  node().SetLocalPosition(to);
  Destroy();
}

}  // namespace patience
