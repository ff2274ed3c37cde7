#include "rewards/win_animations/choreography/figures.h"

namespace patience::choreography {
namespace {

/// Beyond the upper and the lower edge of any screen.
constexpr float kOffStage = 780;

/// Jets of tumbling cards rise from below and fall to either side.
Pose Fountain(const Dancer& d) {
  const float age = std::max(d.time - d.Share() * 2.5f, 0.f);
  const Seat jet = InGroupsOf(4, d.index);
  const float lift = 2200 - 130 * std::abs(jet.Offset()) + 40 * d.Whim(0);
  return Pose(1.1f)
      .Yaw(age * 0.35f * d.Whim(1))
      .Roll(-jet.Offset() * age * 0.2f)
      .Move(jet.Offset() * 120 * age, (lift - 950 * age) * age - kOffStage);
}

/// Cards rock and flutter down.
Pose Leaves(const Dancer& d) {
  const float age = d.time + 0.4f - d.Share() * 2.8f;
  const float rock = age * 0.7f + d.Whim(0);
  const float lane = glm::fract(d.index * kGoldenTurn) - 0.5f;
  return Pose(1.1f + 0.25f * d.Whim(1))
      .Yaw(age * 0.4f * d.Whim(2))
      .Pitch(0.1f * Cos(rock))
      .Roll(0.11f * Sin(rock))
      .Move(lane * 640 + 60 * Sin(rock), kOffStage - age * (560 + 70 * d.Whim(3)));
}

/// Rockets go up and burst, each into a ring of faces about a ring of backs.
Pose Fireworks(const Dancer& d) {
  constexpr Vec2 kBursts[] = {{-100, 230}, {110, -30}, {-90, -240}, {90, 270}, {-110, 0}, {0, 60}};
  const Seat rocket = InGroupsOf(2 * kRanks, d.index);
  const Seat ring = InGroupsOf(kRanks, rocket.index);
  const float age = d.time - rocket.group * 0.5f;
  const float climb = 1 - std::pow(1 - Clamp01(age / 0.55f), 2.f);
  const float burning = std::max(age - 0.5f, 0.f), spread = 1 - std::exp(-3.5f * burning);
  const Vec2 centre = Lerp(Vec2(0, -kOffStage), kBursts[rocket.group], climb);
  return Pose((0.45f + 0.35f * spread) * (1 - 0.25f * ring.group))
      .Yaw(FaceDown(ring.group == 1) + Ramp(burning, 0.7f, 1.5f) * d.Whim(0))
      .Move(0, (215 - 90 * ring.group + 14 * d.Whim(1)) * spread)
      .Roll((ring.index + ring.group / 2.f) / kRanks * Ramp(burning, 0, 0.01f))
      .Move(centre - Vec2(0, 70 * burning * burning))
      .Fade(1 - Ramp(burning, 0.95f, 1.4f));
}

/// Three throws bounce across the table, and each leaves its path behind in cards.
Pose Bounces(const Dancer& d) {
  const Seat seat = InGroupsOf(52, d.index);
  const float way = std::min(seat.Share(), (d.time - seat.group * 0.7f) / 2);
  const float height = 280 * std::exp(-0.8f * way);
  return Pose(0.85f)
      .Yaw(FaceDown(seat.group == 1))
      .Move(seat.Side() * (way * 560 - 275),
            height * std::abs(Cos(way * 1.27f)) + 170 - 295 * seat.group)
      .Fade(Ramp(way, 0, 0.02f));
}

/// Two wings of rays, beating.
Pose Butterfly(const Dancer& d) {
  constexpr float kRays[] = {225, 295, 330, 322, 280, 215, 140, 165, 215, 250, 262, 235, 165};
  const Seat band = InGroupsOf(2 * kRanks, d.index);
  const Seat wing = InGroupsOf(kRanks, band.index);
  const float reach = 1 - 0.23f * band.group;
  const float beat = 0.085f * (1 - Cos((d.time - 2.3f) * 1.1f));
  return Pose(0.85f * reach + 0.1f)
      .Yaw(FaceDown(band.group % 2))
      .Move(0, kRays[wing.index] * reach)
      .Roll(-wing.Side() * (0.07f + 0.39f * wing.Share()))
      .Move(wing.Side() * 16, 0)
      .Yaw(wing.Side() * beat)
      .Roll(0.03f * Sin(d.time * 0.3f))
      .Move(0, 24 * Sin(d.time * 1.1f));
}

/// Three skeins fly over; each bird is a pair of cards.
Pose Geese(const Dancer& d) {
  const Seat wing = InGroupsOf(2, d.index);
  const Seat bird = InGroupsOf(7, wing.group);
  const float side = wing.Offset() * 2, behind = std::abs(bird.Offset());
  const float beat = 0.12f * Sin(d.time * 1.8f - behind * 0.15f + bird.group * 0.3f);
  return Pose(0.8f)
      .Roll(-side * 0.25f)
      .Move(side * 33, 0)
      .Roll(-side * 0.06f)
      .Yaw(side * beat)
      .Move(bird.Offset() * 82 + 30 * Sin(d.time * 0.3f + bird.group * 0.4f),
            d.time * 480 - 680 - behind * 85 - bird.group * 260);
}

}  // namespace

const Figure kFountain{104, Fountain}, kLeaves{78, Leaves}, kFireworks{156, Fireworks},
    kBounces{156, Bounces}, kButterfly{104, Butterfly}, kGeese{42, Geese};

}  // namespace patience::choreography
