#include <string_view>

#include "rewards/win_animations/choreography/figures.h"

namespace patience::choreography {
namespace {

/// Three rings that turn against each other, while a flip runs round them.
Pose Rosette(const Dancer& d) {
  const Seat seat = InGroups({26, 17, 9}, d.index);
  const float radius = (248 - 92 * seat.group) * (1 + 0.04f * Sin(d.time * 0.7f));
  const float flip = Ramp(d.time - seat.Share() * 0.9f - seat.group * 0.15f, 1.7f, 2.3f);
  return Pose(1.1f - 0.1f * seat.group)
      .Yaw(flip)
      .Move(0, radius)
      .Roll(seat.Side() * d.time * 0.12f - seat.Share());
}

/// One heart within another, beating. At the height of a beat the outer one keeps clear of the
/// sides of a portrait screen.
Pose Heart(const Dancer& d) {
  static const Outline kShape(96, [](float s) {
    return 15.f * Vec2(16 * std::pow(Sin(s), 3.f),
                       13 * Cos(s) - 5 * Cos(2 * s) - 2 * Cos(3 * s) - Cos(4 * s) + 2);
  });
  const Seat seat = InGroups({50, 28}, d.index);
  const float beat = std::pow(std::max(Sin(d.time * 1.2f - seat.group * 0.08f), 0.f), 4.f);
  const Vec2 at = kShape(seat.Share() + seat.Side() * d.time * 0.04f);
  return Pose(0.9f)
      .Roll(-at.x / 4000)
      .Move(at)
      .Grow((seat.group == 0 ? 1 : 0.56f) * (1 + 0.08f * beat));
}

/// Each suit is a hand that opens and closes.
Pose Fans(const Dancer& d) {
  const Seat seat = InGroupsOf(kRanks, d.index);
  const float spread = 0.021f - 0.012f * Cos(d.time * 0.65f);
  return Pose(1.4f)
      .Move(0, 92)
      .Roll(-seat.Offset() * spread)
      .Move(0, 150)
      .Roll(seat.group / 4.f + d.time * 0.055f);
}

/// A wall of cards, through which flips spread like ripples.
Pose Mosaic(const Dancer& d) {
  const Seat seat = InGroupsOf(7, d.index);
  const Vec2 at(seat.Offset() * 84, (3.5f - seat.group) * 112);
  const float ripple = d.time - glm::length(at) / 420;
  const float flips = Ramp(ripple, 0.8f, 1.3f) + Ramp(ripple, 1.6f, 2.1f);
  return Pose(1.22f + 0.2f * std::abs(Sin(flips / 2))).Yaw(flips / 2).Move(at);
}

/// Cards run round a star, with a smaller star of backs inside, and both spin once.
Pose Star(const Dancer& d) {
  static const Outline kShape(
      10, [](float s) { return Vec2(Sin(s), Cos(s)) * (215 + 85 * Cos(5 * s)); });
  const Seat seat = InGroups({60, 30}, d.index);
  return Follow(Pose(0.7f).Yaw(FaceDown(seat.group == 1)), kShape, seat.Share() + d.time * 0.05f)
      .Grow(seat.group == 0 ? 1 : 0.5f)
      .Yaw(seat.Side() * Ramp(d.time, 2.4f, 3.7f));
}

/// A tail of faces and backs that spreads and shimmers.
Pose Peacock(const Dancer& d) {
  const Seat seat = InGroups({27, 21, 15, 11, 4}, d.index);
  const float feather = seat.Offset() / (seat.count - 1);
  const float spread = Lerp(0.08f, 0.6f, Ramp(d.time + seat.group * 0.1f, 0.6f, 2));
  const float length = (272 - 58 * seat.group) * (1 + 0.45f * Cos(feather / 2) * Cos(feather / 2));
  return Pose(1.15f - 0.05f * seat.group)
      .Yaw(FaceDown(seat.group % 2) + 0.08f * Sin(feather * 2 - d.time * 1.3f))
      .Move(0, length)
      .Roll(feather * spread + 0.012f * Sin(d.time * 0.8f + seat.group * 0.1f))
      .Move(0, -130);
}

/// Six loops of cards that open like petals.
Pose Flower(const Dancer& d) {
  const Seat seat = InGroupsOf(14, d.index);
  const auto petal = [](float s) { return Vec2(Sin(s) * (58 - 24 * Cos(s)), 165 - 118 * Cos(s)); };
  return Follow(Pose(0.66f).Yaw(FaceDown(seat.group % 2)), petal, seat.Share() + d.time * 0.22f)
      .Pitch(0.2f * (1 - Ramp(d.time, 0.4f, 2)))
      .Roll(seat.group / 6.f + d.time * 0.05f);
}

/// A head of seeds whose spirals slowly rearrange.
Pose Sunflower(const Dancer& d) {
  const int seed = d.count - d.index;
  const float radius = 25 * std::sqrt(static_cast<float>(seed));
  const float swell = 1 + 0.16f * Sin(radius / 260 - d.time * 0.9f);
  return Pose((0.42f + radius / 620) * swell)
      .Yaw(FaceDown(seed < 56))
      .Move(0, radius)
      .Roll(seed * (kGoldenTurn + (d.time - 2.3f) * 0.0011f));
}

/// Three wheels whose teeth mesh.
Pose Gears(const Dancer& d) {
  constexpr Vec2 kAxles[] = {{-62, 190}, {112, -112}, {-122, -272}};
  const Seat seat = InGroups({32, 24, 16}, d.index);
  const bool tooth = seat.index % 2 == 0;
  return Pose(0.78f)
      .Yaw(FaceDown(!tooth))
      .Move(0, seat.count * 5.2f + (tooth ? 24 : -14))
      .Roll((seat.index + seat.Side() * d.time * 4.5f) / seat.count)
      .Move(kAxles[seat.group]);
}

/// Legs and spokes of backs, and a swinging car at the end of each spoke.
Pose FerrisWheel(const Dancer& d) {
  constexpr Vec2 kHub{0, 110};
  const Seat part = InGroups({16, 48, 12}, d.index);
  const Pose strut = Pose(0.55f).Yaw(0.5f);
  if (part.group == 0) {
    const Seat leg = InGroupsOf(8, part.index);
    return strut.Grow(1.3f).Move(0, -60 - 58 * leg.index).Roll(leg.Side() * 0.055f).Move(kHub);
  }
  const float turn = d.time * 0.13f;
  if (part.group == 1) {
    const Seat ring = InGroupsOf(12, part.index);
    return strut.Move(0, 58 + 50 * ring.group).Roll(ring.Share() + turn).Move(kHub);
  }
  const Vec2 hook = 256.f * Vec2(-Sin(part.Share() + turn), Cos(part.Share() + turn));
  return Pose(1.15f).Move(0, -20).Roll(0.03f * Sin(d.time + part.Share())).Move(hook + kHub);
}

/// Six arms that put out branches.
Pose Snowflake(const Dancer& d) {
  const Seat arm = InGroupsOf(kRanks, d.index);
  const Seat part = InGroups({5, 8}, arm.index);
  Pose card = Pose(0.66f).Move(0, 58 + 56 * part.index);
  if (part.group == 1) {
    const Seat twig = InGroupsOf(2, part.index);
    const bool outer = twig.group >= 2;
    const float open = Ramp(d.time, 0.9f, 1.9f) * (0.15f + 0.025f * Sin(d.time * 0.9f));
    card = Pose(0.44f)
               .Yaw(0.5f)
               .Move(0, 40 + 38 * twig.index)
               .Grow(outer ? 0.8f : 1)
               .Roll(twig.Side() * open)
               .Move(0, outer ? 225 : 132);
  }
  return card.Roll(arm.group / 6.f + d.time * 0.06f).Yaw(0.07f * Sin(d.time * 0.43f));
}

/// A cup over which a gleam passes, and which spins once.
Pose Trophy(const Dancer& d) {
  constexpr int kColumns = 11;
  static constexpr std::string_view kStencil =
      "  #######  "
      "oo#######oo"
      "o ####### o"
      "o ####### o"
      " o#######o "
      "   #####   "
      "    ###    "
      "     #     "
      "     #     "
      "   ooooo   "
      "  ooooooo  ";
  size_t cell = kStencil.find_first_not_of(' ');
  for (int i = 0; i < d.index; ++i) cell = kStencil.find_first_not_of(' ', cell + 1);
  const Seat seat = InGroupsOf(kColumns, cell);
  const Vec2 at(seat.Offset() * 52, (5 - seat.group) * 70);
  const float gleam = Ramp(d.time - (at.x - at.y) / 1100, 1.3f, 1.8f);
  return Pose(0.8f)
      .Yaw(FaceDown(kStencil[cell] == 'o') + gleam)
      .Move(at)
      .Yaw(Ramp(d.time, 2.5f, 3.7f));
}

}  // namespace

const Figure kRosette{52, Rosette}, kHeart{78, Heart}, kFans{52, Fans}, kMosaic{56, Mosaic},
    kStar{90, Star}, kPeacock{78, Peacock}, kFlower{84, Flower}, kSunflower{130, Sunflower},
    kGears{72, Gears}, kFerrisWheel{76, FerrisWheel}, kSnowflake{78, Snowflake},
    kTrophy{67, Trophy};

}  // namespace patience::choreography
