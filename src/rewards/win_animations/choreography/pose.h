#pragma once

#include <glm/vec3.hpp>

#include "engine/core/geometry.h"

// The stage of the win animations is measured in canvas units from the middle of the screen, with
// y up and z toward the player. Angles are in turns.

namespace patience::choreography {

using Vec3 = glm::vec3;

inline float Sin(float turns) { return std::sin(2 * kPi * turns); }
inline float Cos(float turns) { return std::cos(2 * kPi * turns); }
/// Rises smoothly from 0 at `from` to 1 at `to`.
inline float Ramp(float value, float from, float to) { return glm::smoothstep(from, to, value); }

/// Where a card is and how it lies. It starts in the middle, upright and face up, and each step
/// moves it about the middle of the stage:
///
///     Pose().Yaw(0.5f).Move(0, 200).Roll(0.25f)    // face down, at nine o'clock
struct Pose {
  explicit Pose(float scale = 1) : right(scale, 0, 0), up(0, scale, 0) {}

  Vec3 at{0, 0, 0};
  Vec3 right, up;  // the card's own axes, as long as its scale
  float opacity = 1;

  Pose Move(float x, float y, float z = 0) const { return Move(Vec3(x, y, z)); }
  Pose Move(Vec2 by) const { return Move(Vec3(by, 0)); }
  Pose Move(Vec3 by) const;
  /// Counter-clockwise.
  Pose Roll(float turns) const { return Turn(0, 1, turns); }
  /// What is in front goes to the right.
  Pose Yaw(float turns) const { return Turn(2, 0, turns); }
  /// What is on top comes forward.
  Pose Pitch(float turns) const { return Turn(1, 2, turns); }
  Pose Grow(float factor) const;
  Pose Fade(float factor) const;

  /// Where the player sees a point of the card, given in card units from its centre.
  Vec2 Project(Vec2 point) const;
  bool ShowsFace() const;
  /// How many times its natural size the card appears.
  float Magnification() const;
  /// 1 in full light; less when it is turned away or far off.
  float Brightness() const;

 private:
  /// About the third axis, taking axis `from` toward axis `to`.
  Pose Turn(int from, int to, float turns) const;
};

}  // namespace patience::choreography
