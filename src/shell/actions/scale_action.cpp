/*
 * Moves the scale with Swing between the starting scale and scaleTo, one limit per way. From 1 to
 * 1.5 in 1 second the speed is 0.5; with two ways left, reaching 1.5 leaves one and returning to 1
 * leaves none.
 */
#include "shell/actions/scale_action.h"

#include "engine/scene/node.h"
#include "engine/services.h"
#include "shell/actions/swing.h"

namespace patience {

float ScaleAction::CurrentScale() const { return isScaleX ? node().scale.x : node().scale.y; }

void ScaleAction::SetScaleInfo(float time, float to, int ways, bool restoreAfter, bool scaleX,
                               bool scaleY) {
  scaleTime = time;
  scaleTo = to;
  times = ways;
  restore = restoreAfter;
  isScaleX = scaleX;
  isScaleY = scaleY;
  // The scale at the time of the call becomes the new start, and OnFirstFrame measures it again.
  initScale = CurrentScale();
  scaleSpeed = (scaleTo - initScale) / scaleTime;
}

void ScaleAction::OnFirstFrame() {
  SetScaleInfo(scaleTime, scaleTo, times, restore, isScaleX, isScaleY);
}

void ScaleAction::OnFrame() {
  if (HasTimesLeft(times)) {
    // A target below the start gives a negative speed, but Swing needs its limits in ascending
    // order.
    const auto [low, high] = std::minmax(initScale, scaleTo);
    const float scale = Swing(CurrentScale(), low, high, Time::Delta(), scaleSpeed, times);
    if (isScaleX) node().scale.x = scale;
    if (isScaleY) node().scale.y = scale;
  } else if (restore && !Approximately(CurrentScale(), initScale)) {
    node().SetScale(initScale);
  }
}

}  // namespace patience
