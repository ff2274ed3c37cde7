/*
 * Moves a falling sprite frame by frame: gravity changes the vertical speed, the speeds give the
 * next position, and a trail shot may be raised before the node moves there. Disabling the
 * component is what ends the fall, as OnFrame then no longer moves it.
 */
#include "shell/motion/motion2d.h"

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/services.h"

namespace patience {
namespace {

constexpr float kRestingSpeed = 0.1f;

}  // namespace

void Motion2d::OnCreate() { mRender = node().GetInChildren<SpriteRenderer>(); }

void Motion2d::OnFirstFrame() { mLastShotPos = node().LocalPosition(); }

// Speeds, damping and streaking keep their old values, so whoever reuses the sprite sets them
// again.
void Motion2d::Reset() {
  mLastShotPos = node().LocalPosition();
  mVisible = true;
  SetEnabled(true);
}

void Motion2d::TakeOneShot(Vec2 pos) {
  mLastShotPos = pos;
  mStreakingDelata = 0;
  takeShotTime.Raise(*this);
}

void Motion2d::OnFrame() {
  if (Time::Scale() == 0) return;
  mSpeedV += Gravity() * Time::Delta();
  const Vec2 next = node().LocalPosition() + Vec2(mSpeedH, mSpeedV) * sRatio;
  if (mStreaking > 0) {
    mStreakingDelata += Time::Delta();
    if (mStreakingDelata > mStreaking && ShouldTakeShot(next)) TakeOneShot(next);
  }
  node().SetLocalPosition(next);
  // After a bounce the sprite can still be below the edge while it rises, and testing it then
  // would turn it down again.
  if (mSpeedV <= 0) MeetScreenEdges();
}

void Motion2d::MeetScreenEdges() {
  const Vec2 half = mRender->Bounds().Size() / 2.f;
  const Vec2 position = node().LocalPosition();
  // The corner that leaves last, which is the left one when moving right, so the sprite is wholly
  // off before it is hidden.
  const Vec2 trailingCorner = position + Vec2(mSpeedH > 0 ? -half.x : half.x, -half.y);
  const Node* parent = node().Parent();
  const Vec2 corner =
      Camera::WorldToScreen(parent ? parent->ToWorld(trailingCorner) : trailingCorner);

  if ((mSpeedH < 0 && corner.x <= 0) || (mSpeedH > 0 && corner.x >= Screen::Width())) {
    SetEnabled(false);
    mVisible = false;
  }
  if (corner.y > 0) return;
  // With a damping of 0.25, a fall at -8 becomes a rise at 6.
  mSpeedV = -mSpeedV * (1 - mDamping);
  if (std::abs(mSpeedV) < kRestingSpeed) SetEnabled(false);
}

}  // namespace patience
