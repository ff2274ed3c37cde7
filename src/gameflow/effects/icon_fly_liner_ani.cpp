/*
 * Advances a progress value each frame to move the node between two points, while a timer of the
 * same length ends the flight and destroys the node.
 */
#include "gameflow/effects/icon_fly_liner_ani.h"

#include "engine/services.h"
#include "engine/ui/image.h"

namespace patience {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kIconScale = 0.6f;

}  // namespace

void IconFlyLinerAni::OnFirstFrame() { node().SetScale(kIconScale); }

void IconFlyLinerAni::SetCoinsFly(Vec2 startPos, Vec2 endPos) {
  p0 = startPos;
  p3 = endPos;
  bFly = true;
  After(kFlightSeconds, [this] { stopFly(); });
}

void IconFlyLinerAni::OnFrame() {
  if (!bFly) return;
  // The progress is a share of the flight, not seconds: a frame of 0.05 s adds 0.1.
  t += Time::Delta() / kFlightSeconds;
  node().SetPosition(Lerp(p0, p3, t));
}

void IconFlyLinerAni::stopFly() {
  bFly = false;
  node().Destroy();
}

void IconFlyLinerAni::AlphaChage(float alpha) { node().Require<Image>().color.a = alpha; }

}  // namespace patience
