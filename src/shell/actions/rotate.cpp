/*
 * Turns its node a little each frame while time is left or `forever` is set.
 */
#include "shell/actions/rotate.h"

#include "engine/scene/node.h"
#include "engine/services.h"

namespace patience {

void Rotate::OnFirstFrame() { oriLocalEulerAngles = node().rotation; }

void Rotate::OnFrame() { UpdateRotate(Time::Delta()); }

void Rotate::UpdateRotate(float dt) {
  if (rotateTime > 0 || forever) {
    // Also runs down under `forever`, so clearing that flag may stop the spin at once.
    rotateTime -= dt;
    node().rotation = std::fmod(node().rotation + GetRotateDegrees(dt), 360.f);
  } else {
    node().rotation = oriLocalEulerAngles;
  }
}

}  // namespace patience
