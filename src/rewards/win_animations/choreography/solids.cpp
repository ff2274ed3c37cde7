#include "rewards/win_animations/choreography/figures.h"

namespace patience::choreography {
namespace {

/// Spreads a group evenly over a ball, faces outward.
Pose OnBall(const Pose& card, const Seat& seat, float radius) {
  const float latitude = std::asin(2 * seat.Offset() / seat.count) / (2 * kPi);
  return card.Move(0, 0, radius).Pitch(latitude).Yaw(seat.index * kGoldenTurn);
}

/// A tier for each suit, turning against its neighbours.
Pose Carousel(const Dancer& d) {
  const Seat seat = InGroupsOf(kRanks, d.index);
  const float bob = 14 * Sin(2 * seat.Share() + d.time * 0.8f);
  return Pose(1.3f)
      .Move(0, (1.5f - seat.group) * 160 + bob, 235)
      .Yaw(seat.Share() + seat.Side() * d.time * 0.18f)
      .Pitch(0.04f);
}

/// Four spiral arms, seen from aslant.
Pose Galaxy(const Dancer& d) {
  const Seat arm = InGroupsOf(26, d.index);
  const float out = arm.Share();
  return Pose(0.35f + 0.65f * out)
      .Roll(0.17f)
      .Move(0, 28 + 300 * out)
      .Roll(arm.group / 4.f + out * 0.6f - d.time * 0.2f)
      .Pitch(-0.11f)
      .Roll(0.16f);
}

Pose Globe(const Dancer& d) {
  return OnBall(Pose(0.95f), InGroupsOf(d.count, d.index), 258 + 12 * Sin(d.time * 0.6f))
      .Yaw(d.time * 0.2f)
      .Pitch(0.04f)
      .Roll(-0.05f);
}

/// A strand of faces wound about a strand of backs.
Pose Helix(const Dancer& d) {
  const Seat strand = InGroupsOf(39, d.index);
  const Vec3 at = Pose()
                      .Move(0, strand.Offset() * 21, 170)
                      .Yaw(strand.Share() * 1.6f + strand.group / 2.f + d.time * 0.35f)
                      .at;
  return Pose(0.9f).Yaw(FaceDown(strand.group == 1) + at.x / 1600).Move(at).Roll(-0.02f);
}

/// A swaying funnel that whirls fastest at its foot.
Pose Tornado(const Dancer& d) {
  const float height = d.Share();
  const float sway = 70 * (1 - 0.6f * height) * Sin(height * 0.9f - d.time * 0.4f);
  return Pose(0.5f + 0.45f * height)
      .Roll(0.06f * d.Whim(0))
      .Move(0, 780 * height - 420, 22 + 225 * height * height)
      .Yaw(d.index * kGoldenTurn + d.time * (1.3f - 0.8f * height))
      .Move(sway, 0)
      .Pitch(0.03f);
}

/// A tumbling die whose sides part and close again.
Pose Cube(const Dancer& d) {
  const Seat side = InGroupsOf(12, d.index);
  const Seat row = InGroupsOf(4, side.index);
  const float parted = 46 * (Ramp(d.time, 2.4f, 2.9f) - Ramp(d.time, 3.1f, 3.6f));
  const Pose front = Pose(1.18f).Move(row.Offset() * 79, (1 - row.group) * 105, 160 + parted);
  return (side.group < 4 ? front.Yaw(side.group / 4.f) : front.Pitch(side.Side() / 4))
      .Yaw(d.time * 0.17f)
      .Pitch(0.08f + 0.05f * Sin(d.time * 0.43f));
}

/// Rings that come from afar and pass the player.
Pose Tunnel(const Dancer& d) {
  const Seat ring = InGroupsOf(12, d.index);
  const float near = glm::fract(ring.group / 10.f + d.time * 0.22f);
  const Vec2 bend = Vec2(Cos(d.time * 0.3f), Sin(d.time * 0.3f)) * 260.f * (1 - near) * (1 - near);
  return Pose(1.5f)
      .Yaw(FaceDown(ring.group % 2))
      .Pitch(-0.12f)
      .Move(0, -290, Lerp(-4200.f, 560.f, near))
      .Roll(ring.Share() + ring.group * 0.03f + d.time * 0.08f)
      .Move(bend)
      .Fade(Ramp(near, 0, 0.2f) * (1 - Ramp(near, 0.93f, 1)));
}

/// A house of cards, from the ground up: six storeys of tents, and the floors between them.
Pose House(const Dancer& d) {
  constexpr float kBay = 98, kStorey = 114, kRoof = 290;
  const Seat part = InGroups({42, 15}, d.index);
  const Pose card = Pose(1.4f);
  Pose placed;
  if (part.group == 0) {
    const Seat wall = InGroupsOf(2, part.index);
    const Seat tent = InTriangle(20 - wall.group);
    const float lean = wall.Offset() * 2;
    placed = card.Yaw(lean / 4)
                 .Roll(lean * 0.062f)
                 .Move(tent.Offset() * kBay + lean * kBay / 4, kRoof - tent.group * kStorey);
  } else {
    const Seat floor = InTriangle(14 - part.index);
    placed = card.Roll(0.25f).Pitch(-0.25f).Move(floor.Offset() * kBay,
                                                 kRoof - (floor.group + 0.5f) * kStorey);
  }
  return placed.Yaw(0.1f + 0.3f * Ramp(d.time, 2, 3.9f)).Pitch(0.04f);
}

/// Three orbits about a core of backs.
Pose Atom(const Dancer& d) {
  const Seat seat = InGroups({30, 30, 30, 14}, d.index);
  if (seat.group == 3) return OnBall(Pose(0.7f).Yaw(0.5f), seat, 52).Yaw(-d.time * 0.5f);
  const auto orbit = [](float s) { return Vec3(105 * Cos(s), 305 * Sin(s), 120 * Cos(s)); };
  return Follow(Pose(0.6f), orbit, seat.Share() + d.time * 0.25f)
      .Roll(seat.group / 3.f + d.time * 0.03f);
}

/// A smoke ring that rolls through itself.
Pose Torus(const Dancer& d) {
  const Seat hoop = InGroupsOf(7, d.index);
  return Pose(0.82f)
      .Move(0, 0, 76)
      .Pitch(hoop.Share() + d.time * 0.25f)
      .Move(0, 0, 205)
      .Yaw(hoop.group / 20.f + d.time * 0.04f)
      .Pitch(0.15f + 0.06f * Sin(d.time * 0.43f))
      .Roll(0.06f);
}

/// A ball of faces within two rings of backs.
Pose Planet(const Dancer& d) {
  const Seat seat = InGroups({56, 34, 40}, d.index);
  const Pose card = seat.group == 0 ? OnBall(Pose(0.78f), seat, 145).Yaw(d.time * 0.25f)
                                    : Pose(0.6f)
                                          .Pitch(0.25f)
                                          .Move(0, 0, 165 + 60 * seat.group)
                                          .Yaw(seat.Share() - d.time * 0.16f / seat.group);
  return card.Pitch(0.065f).Roll(0.07f + 0.02f * Sin(d.time * 0.3f));
}

/// A band with half a twist, so that its faces run into its backs.
Pose TwistedBand(const Dancer& d) {
  const Seat edge = InGroupsOf(36, d.index);
  const float round = edge.Share() + d.time * 0.1f;
  return Pose(0.9f)
      .Move(0, edge.Side() * 40)
      .Pitch(round / 2 + d.time * 0.2f)
      .Move(0, 0, 225)
      .Yaw(round)
      .Pitch(0.13f)
      .Roll(0.2f);
}

/// A flaring band with points, and a jewel on each point.
Pose Crown(const Dancer& d) {
  const Seat tier = InGroups({20, 20, 16, 8, 8}, d.index);
  constexpr float kHeights[] = {0, 78, 160, 232, 304};
  Pose card = Pose(0.96f).Yaw(FaceDown(tier.group == 0));
  float round = tier.Share();
  if (tier.group == 2) round = tier.index / 2 / 8.f + (tier.index % 2 - 0.5f) * 0.04f;
  if (tier.group == 4) card = Pose(0.55f).Roll(0.125f).Yaw(d.time * 0.9f);
  return card.Move(0, kHeights[tier.group])
      .Pitch(0.035f)
      .Move(0, -150, 200)
      .Yaw(round + d.time * 0.14f)
      .Pitch(0.03f)
      .Roll(0.015f * Sin(d.time * 0.43f));
}

}  // namespace

const Figure kCarousel{52, Carousel}, kGalaxy{104, Galaxy}, kGlobe{104, Globe}, kHelix{78, Helix},
    kTornado{130, Tornado}, kCube{72, Cube}, kTunnel{120, Tunnel}, kHouse{57, House},
    kAtom{104, Atom}, kTorus{140, Torus}, kPlanet{130, Planet}, kTwistedBand{72, TwistedBand},
    kCrown{72, Crown};

}  // namespace patience::choreography
