/*
 * Each frame moves the angle towards the target at the speed fixed by `SetFlipInfo`, then
 * optionally jumps back to the starting angle.
 */
#include "solitaire/views/flip_action.h"

#include "engine/scene/node.h"
#include "engine/services.h"

namespace patience {

void FlipAction::SetFlipInfo(float time, float targetAngle, bool thenRestore, bool local) {
  flipTime = time;
  targetAngleY = targetAngle;
  restore = thenRestore;
  isLocal = local;
  initAngleY = InheritedAngle() + node().rotationY;
  canFlip = true;
  // The sign carries the direction: 0 to 180 in 0.5 s gives 360 a second.
  flipSpeed = (targetAngleY - initAngleY) / flipTime;
}

void FlipAction::OnFirstFrame() { SetFlipInfo(flipTime, targetAngleY, restore, isLocal); }

void FlipAction::OnFrame() {
  const float inherited = InheritedAngle();
  const float angle = inherited + node().rotationY;
  // Positive only while the target lies ahead, whichever way the node turns.
  if (canFlip && flipSpeed * (targetAngleY - angle) > 0) {
    const float next = angle + flipSpeed * Time::Delta();
    node().rotationY =
        (flipSpeed > 0 ? std::min(next, targetAngleY) : std::max(next, targetAngleY)) - inherited;
  } else if (restore && !Approximately(angle, initAngleY)) {
    node().rotationY = initAngleY - inherited;
    // Without this the restored angle would be short of the target again and the turn would
    // repeat.
    canFlip = false;
  }
}

float FlipAction::InheritedAngle() const {
  float angle = 0;
  for (const Node* above = node().Parent(); above && !isLocal; above = above->Parent()) {
    angle += above->rotationY;
  }
  return angle;
}

}  // namespace patience
