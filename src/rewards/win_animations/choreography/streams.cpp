#include "rewards/win_animations/choreography/figures.h"

namespace patience::choreography {
namespace {

/// Each suit is a line that rides a swell.
Pose Waves(const Dancer& d) {
  const Seat seat = InGroupsOf(kRanks, d.index);
  const float phase = seat.Share() * 1.1f - d.time * 0.7f + seat.group * 0.13f;
  return Pose(1.2f + 0.12f * Sin(phase))
      .Roll(0.06f * Cos(phase))
      .Move(seat.Offset() * 44, (1.5f - seat.group) * 195 + 56 * Sin(phase));
}

/// A train that crosses over itself.
Pose FigureEight(const Dancer& d) {
  const auto track = [](float s) { return Vec3(215 * Sin(2 * s), 385 * Sin(s), 110 * Cos(s)); };
  return Follow(Pose(1), track, d.Share() + d.time * 0.2f);
}

/// Pendulums, each a little slower than the one above, drift from a line into a wave.
Pose Pendulums(const Dancer& d) {
  const float length = 170 + 690 * d.Share();
  const float swing = Cos((d.time - 0.9f) * (1.75f - 1.35f * d.Share()));
  return Pose(0.75f + 0.55f * d.Share())
      .Move(0, -length)
      .Roll(swing * (0.075f - 0.032f * d.Share()))
      .Move(0, 500);
}

/// The deck springs from one hand to the other and back.
Pose Spring(const Dancer& d) {
  const float there = Ramp(d.time - (1 - d.Share()) * 1.1f, 0.3f, 1.5f);
  const float back = Ramp(d.time - d.Share() * 0.8f, 2.3f, 3.1f);
  const float way = there - back;
  return Pose(1.55f)
      .Yaw(0.5f * (1 - Ramp(way, 0, 0.2f)))
      .Roll(0.3f * (0.5f - way) * Sin(way / 2))
      .Move(-215 * Cos(way / 2), 620 * Sin(way / 2) - 300 + d.index * 0.6f);
}

/// A banner that waves from its pole.
Pose Flag(const Dancer& d) {
  const Seat part = InGroups({16, 54}, d.index);
  if (part.group == 0) return Pose(0.55f).Yaw(0.5f).Move(-270, 10 - part.Offset() * 50);
  const Seat row = InGroupsOf(9, part.index);
  const float phase = row.Share() * 1.2f - d.time * 0.9f + row.group * 0.05f;
  const float slack = 0.25f + row.Share();
  return Pose(0.92f)
      .Yaw(FaceDown(row.group / 2 == 1) - 0.1f * slack * Cos(phase))
      .Roll(0.035f * slack * Cos(phase))
      .Move(26 + row.Offset() * 58, 340 - row.group * 80 + 26 * slack * Sin(phase),
            55 * slack * Sin(phase));
}

/// A spiral of standing cards that topple toward its middle.
Pose Dominoes(const Dancer& d) {
  const float out = std::sqrt(Lerp(1.f, 0.05f, d.Share()));
  const float fallen = Ramp(d.time - d.Share() * 2.3f, 1.1f, 1.4f);
  return Pose(1.05f)
      .Move(0, 46)
      .Pitch(-0.21f * fallen)
      .Yaw(0.25f)
      .Move(0, 0, 275 * out)
      .Yaw(out * 3.2f + d.time * 0.04f)
      .Pitch(0.15f);
}

/// A serpent that winds up the table, thick at the head and thin at the tail.
Pose Serpent(const Dancer& d) {
  const auto trail = [](float s) { return Vec2(225 * Sin(s * 2.9f), s * 1150 - 680); };
  return Follow(Pose(0.4f + 1.15f * d.Share()).Yaw(FaceDown(d.index / 4 % 3 == 0)), trail,
                d.time * 0.42f - (1 - d.Share()) * 0.75f);
}

/// A heap of cards runs through a neck into another, and turns face up on the way.
Pose Hourglass(const Dancer& d) {
  const auto inHeap = [](int index, float side) {
    const Seat seat = InTriangle(index);
    return Vec2(seat.Offset() * 54, side * (42 + seat.group * 40));
  };
  const Vec2 above = inHeap(d.index, 1), below = inHeap(d.count - 1 - d.index, -1);
  const float way = Ramp(d.time - d.Share() * 2.1f, 0.9f, 1.7f);
  const float x = Lerp(above.x, 0.f, Ramp(way, 0, 0.45f)) + below.x * Ramp(way, 0.55f, 1);
  return Pose(0.8f).Yaw(0.5f + way / 2).Move(x, Lerp(above.y, below.y, way));
}

/// A train that runs through a knot of three loops.
Pose Knot(const Dancer& d) {
  const auto rope = [](float s) {
    return 92.f * Vec3(Sin(s) + 2 * Sin(2 * s), Cos(s) - 2 * Cos(2 * s), -0.8f * Sin(3 * s));
  };
  return Follow(Pose(0.85f).Yaw(FaceDown(d.index / kRanks % 2)), rope, d.Share() + d.time * 0.11f)
      .Roll(d.time * 0.04f);
}

}  // namespace

const Figure kWaves{52, Waves}, kFigureEight{65, FigureEight}, kPendulums{52, Pendulums},
    kSpring{52, Spring}, kFlag{70, Flag}, kDominoes{78, Dominoes}, kSerpent{78, Serpent},
    kHourglass{55, Hourglass}, kKnot{104, Knot};

}  // namespace patience::choreography
