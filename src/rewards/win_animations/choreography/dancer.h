#pragma once

#include <initializer_list>
#include <vector>

#include "rewards/win_animations/choreography/pose.h"

// What the figures are written with.

namespace patience::choreography {

inline constexpr int kRanks = 13;
/// The angle that spreads seeds most evenly.
inline constexpr float kGoldenTurn = 0.381966f;

/// One card of a troupe, at a moment of the show.
struct Dancer {
  int index;
  int count;
  float time;  // seconds

  /// From 0 for the first to nearly 1 for the last.
  float Share() const { return static_cast<float>(index) / count; }
  /// A number from -1 to 1 that is this dancer's own, another for each `salt`.
  float Whim(int salt) const;
};

/// A dancer's place in one of the groups into which a troupe is split.
struct Seat {
  int group;
  int index;
  int count;

  float Share() const { return static_cast<float>(index) / count; }
  /// Its distance, in seats, from the middle of the group.
  float Offset() const { return index - (count - 1) / 2.f; }
  /// 1 and -1 in turn, group by group.
  float Side() const { return group % 2 == 0 ? 1 : -1; }
};

Seat InGroupsOf(int size, int index);
/// The groups have these sizes, which add up to more than `index`.
Seat InGroups(std::initializer_list<int> sizes, int index);
/// The first group has one seat, and each further one has one more.
Seat InTriangle(int index);

/// Half a turn if `hidden`: for `Pose::Yaw`, to show the back.
inline float FaceDown(bool hidden) { return hidden ? 0.5f : 0; }
/// The roll that points a card's top that way.
inline float Heading(Vec2 way) { return std::atan2(-way.x, way.y) / (2 * kPi); }

/// Puts `card` at `curve(s)`, with its top pointing along the curve.
template <class Curve>
Pose Follow(const Pose& card, const Curve& curve, float s) {
  constexpr float kReach = 0.008f;
  return card.Roll(Heading(Vec2(curve(s + kReach) - curve(s - kReach)))).Move(curve(s));
}

/// A closed line through some points, as a curve that goes round once, evenly, from 0 to 1.
class Outline {
 public:
  Outline(int pointCount, Vec2 (*pointAt)(float share));
  Vec2 operator()(float share) const;

 private:
  std::vector<Vec2> m_points;     // the first one again at the end
  std::vector<float> m_distance;  // of each from the first
};

}  // namespace patience::choreography
