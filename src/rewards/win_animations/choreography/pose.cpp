/*
 * Moves, turns and scales a card, each step returning a changed copy, then derives how the eye
 * sees the result. Turning and growing also act on `at`, so an earlier Move is turned or scaled
 * with the card.
 */
#include "rewards/win_animations/choreography/pose.h"

namespace patience::choreography {
namespace {

constexpr Vec3 kEye{0, 0, 1300};

// At z = 650 things look twice as large; z must stay below 1300, where the divisor reaches zero.
float Perspective(float z) { return kEye.z / (kEye.z - z); }

}  // namespace

Pose Pose::Move(Vec3 by) const {
  Pose moved = *this;
  moved.at += by;
  return moved;
}

Pose Pose::Turn(int from, int to, float turns) const {
  const float cosine = Cos(turns), sine = Sin(turns);
  Pose turned = *this;
  for (Vec3* vector : {&turned.at, &turned.right, &turned.up}) {
    const Vec3 before = *vector;
    (*vector)[from] = before[from] * cosine - before[to] * sine;
    (*vector)[to] = before[from] * sine + before[to] * cosine;
  }
  return turned;
}

Pose Pose::Grow(float factor) const {
  Pose grown = *this;
  for (Vec3* vector : {&grown.at, &grown.right, &grown.up}) *vector *= factor;
  return grown;
}

Pose Pose::Fade(float factor) const {
  Pose faded = *this;
  faded.opacity *= factor;
  return faded;
}

Vec2 Pose::Project(Vec2 point) const {
  const Vec3 onStage = at + right * point.x + up * point.y;
  return Vec2(onStage) * Perspective(onStage.z);
}

// Measured from the eye, not along z: a card off to one side can show its back before a quarter
// turn.
bool Pose::ShowsFace() const { return glm::dot(glm::cross(right, up), kEye - at) > 0; }

float Pose::Magnification() const { return glm::length(up) * Perspective(at.z); }

float Pose::Brightness() const {
  const float facing = std::abs(glm::normalize(glm::cross(right, up)).z);
  return Lerp(0.74f, 1.f, facing) * Lerp(0.7f, 1.f, Ramp(at.z, -400, 0));
}

}  // namespace patience::choreography
