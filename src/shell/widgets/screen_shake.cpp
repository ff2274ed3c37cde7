/*
 * Once the shared flag is set, jitters the camera's viewport until the timer runs out, then
 * restores it, clears the flag and rearms.
 */
#include "shell/widgets/screen_shake.h"

#include "engine/services.h"

namespace patience {

void ScreenShake::Rearm() {
  timer = shakeTime;
  frameTime = initFrameTime;
}

void ScreenShake::OnFrame() {
  if (!*isShake || timer <= 0) return;
  if ((timer -= Time::Delta()) <= 0) {
    cam->viewport = {0, 0, 1, 1};
    isShake = false;
    Rearm();
  } else if ((frameTime += Time::Delta()) > 1 / fps) {
    // Offsets come over 0.05 s apart, but the first comes sooner, as the count starts at 0.03.
    frameTime = 0;
    cam->viewport = {Random().Range(-shakeDelta, shakeDelta),
                     Random().Range(-shakeDelta, shakeDelta), 1, 1};
  }
}

}  // namespace patience
