/*
 * Paints the plant, sky and travel emblems straight into the picture it is handed. Statement order
 * is stacking order: the backdrop goes first, then the figure, then any ground or sea that must
 * hide its lower edge. Stars, Cloud and Waves supply scenery, and ready-made figures are placed by
 * a Group. The livery sets the leading colours, while some details keep fixed ones whatever the
 * livery.
 */
#include "backs/emblems.h"
#include "drawing/dice.h"
#include "drawing/ornaments.h"
#include "drawing/shapes.h"

namespace patience::art::emblem {
namespace {

constexpr Colour kFoliage = 0x3E9A58;

// Centres stay within 26 by 38 of the middle and tips reach at most 2.2 further, which keeps the
// stars inside the 58 by 81 field. The braces fix the order of the rolls, so one seed gives one
// sky.
void Stars(Svg& svg, Colour colour, int seed) {
  Dice dice(seed);
  for (int i = 0; i < 26; ++i) {
    svg.Stamp(kSparkle, {dice.In({-26, -38, 52, 76}), dice.Between(0.07, 0.22)}, Fill(colour));
  }
}

void Cloud(Svg& svg, const Place& place) {
  svg.Stamp("M-9 3A3.5 3.5 0 0 1-7-3.5A6 6 0 0 1 4-4.5A4 4 0 0 1 9-2A2.6 2.6 0 0 1 9 3Z", place,
            Fill(kWhite));
}

// Each row is a solid sheet 6.5 lower than the last, so it must be painted after it. Odd rows
// slide left by half a 12-unit wave, which puts their crests between those behind; the 84-unit
// width still spans the field after the shift.
void Waves(Svg& svg, double top, Colour water) {
  for (int row = 0; row < 4; ++row) {
    svg.Stamp("M-42 0q6 6 12 0q6 6 12 0q6 6 12 0q6 6 12 0q6 6 12 0q6 6 12 0q6 6 12 0V40H-42Z",
              {{row % 2 * -6.0, top + row * 6.5}},
              Fill(water.Darker(0.13 * row)).Edged(water.Lighter(0.6), 0.6));
  }
}

}  // namespace

void Moon(Svg& svg, const Livery& livery) {
  Stars(svg, livery.ink, 3);
  DrawGlow(svg, {}, 32, livery.accent, 0.35);
  svg.Stamp(kCrescent, {{}, 1.8}, Fill(Foil(svg, livery.accent)));
  svg.Path(Star(5, 5.5, 2.3, {8, -6}), Fill(livery.ink));
}

void Sun(Svg& svg, const Livery& livery) {
  svg.Path(Rays(12, 60), Fill(livery.accent, 0.2));
  svg.Path(Star(12, 25, 13), Fill(livery.accent));
  // Star tips fall every 30 degrees, so leaves starting at 15 sit between them. The disc drawn
  // next hides their roots at radius 11.
  svg.Around(12, [&] { svg.Stamp(kLeaf, {Polar(11, 15), 1.1, 15}, Fill(livery.ink)); });
  svg.Circle({}, 12.5, Fill(livery.accent.Lighter(0.3)).Edged(livery.ground, 0.8));
  svg.Mirrored([&] {
    svg.Path("M2.5-2.5Q5 0 7.5-2.5M0 7Q3 7 4.5 4.5", Stroke(livery.ground.Darker(0.3), 0.9));
  });
}

void Snowflake(Svg& svg, const Livery& livery) {
  Stars(svg, livery.accent, 8);
  DrawSnowflake(svg, 24, Stroke(livery.ink, 1.3));
  svg.Path(Star(6, 6, 3.4), Fill(livery.accent));
}

void Lotus(Svg& svg, const Livery& livery) {
  svg.Circle({0, -5}, 23, Fill(livery.ground.Darker(0.25)).Edged(livery.ink, 0.7));
  svg.Ellipse({0, 15}, 21, 5, Fill(kFoliage));
  // Outer petals go first so that inner ones overlap them, growing from scale 2.4 at 78 degrees to
  // 3.3 upright. The loop variable is a double, which keeps the divisions below from truncating.
  for (double angle : {78, 52, 26, 0}) {
    svg.Mirrored([&] {
      svg.Stamp(
          kLeaf, {{0, 13}, 3.3 - angle / 90, angle},
          Fill(livery.accent.Lighter(0.6 - angle / 140)).Edged(livery.accent.Darker(0.2), 0.2));
    });
  }
  svg.Path("M-15 25H15M-8 30H8", Stroke(livery.ink, 0.9));
}

void Tree(Svg& svg, const Livery& livery) {
  svg.Mirrored([&] {
    svg.Path("M0-14V22Q1 29 12 30M1 20Q2 30 5 34M1 22V12Q2 2 15-2M0 8Q1-6 9-14",
             Stroke(livery.ink, 1.8));
  });
  for (double radius : {19.0, 12.5, 6.0}) {
    // A step of 380 / radius degrees keeps leaves about 6.6 units apart on each arc: 20 degrees at
    // radius 19, about 63 at radius 6. Stopping at 120 leaves a gap for the trunk.
    for (double angle = -120; angle <= 120; angle += 380 / radius) {
      svg.Stamp(kLeaf, {Polar(radius - 1, angle, {0, -9}), 0.75, angle},
                Fill(livery.accent.Lighter((19 - radius) / 30)));
    }
  }
}

void Blossoms(Svg& svg, const Livery& livery) {
  svg.Path("M-30 32Q-8 18-4 0T20-32M-8 12Q6 14 16 8M-2-7Q-10-14-13-24",
           Stroke(livery.ground.Darker(0.6), 2));
  // Only the first entry names its type; that settles the list's element type, so the rest can be
  // bare braces.
  for (const Place& place : {Place{{-3, -2}, 1, 10},
                             {{15, 9}, 0.8, 40},
                             {{-13, -24}, 0.75},
                             {{14, -25}, 0.85, 25},
                             {{-15, 21}, 0.7, 50},
                             {{10, 29}, 0.4}}) {
    DrawBlossom(svg, place, livery.ink, livery.accent);
  }
}

void Sunflower(Svg& svg, const Livery& livery) {
  svg.Path("M0 0V42", Stroke(kFoliage, 2.6));
  svg.Mirrored([&] { svg.Stamp(kLeaf, {{0, 34}, 2.1, 55}, Fill(kFoliage)); });
  svg.Group({{0, -10}}, [&] {
    svg.Around(14, [&] {
      svg.Stamp(kLeaf, {Polar(6, 13), 1.6, 13}, Fill(livery.accent.Darker(0.15)));
    });
    svg.Around(14, [&] { svg.Stamp(kLeaf, {{0, -6}, 1.6}, Fill(livery.accent)); });
    svg.Circle({}, 9.5, Fill(0x4E2C14));
    constexpr double kGoldenAngle = 137.5;
    for (int seed = 1; seed < 40; ++seed) {
      // Turning by 137.5 degrees per seed avoids visible spokes. The last seed lies at 2 + 39 / 6
      // = 8.5, so its dot stays inside the disc of 9.5.
      svg.Circle(Polar(2 + seed / 6.0, seed * kGoldenAngle), 0.65, Fill(kGoldEdge));
    }
  });
}

void Citrus(Svg& svg, const Livery& livery) {
  const auto slice = [&](const Place& place, Colour flesh) {
    svg.Group(place, [&] {
      svg.Circle({}, 10, Fill(livery.ink).Edged(flesh, 1.2));
      svg.Around(8, [&] { svg.Path("M0-1.6L-2.5-7.6Q0-8.8 2.5-7.6Z", Fill(flesh)); });
    });
  };
  slice({{17, -28}, 1.4}, 0xF8D030);
  slice({{-18, 29}, 1.4}, 0x9CCC3C);
  slice({{-17, -26}, 0.7}, 0xF06A5A);
  slice({{17, 27}, 0.7}, 0xF06A5A);
  slice({{}, 1.7}, livery.accent);
}

void Toadstool(Svg& svg, const Livery& livery) {
  svg.Path("M-5 0Q-5 14-8 26H8Q5 14 5 0Z", Fill(livery.ink));
  svg.Ellipse({0, 1}, 19, 3.5, Fill(livery.ink.Darker(0.2)));
  svg.Path("M-22 1C-20-28 20-28 22 1Q0-3-22 1Z", Fill(livery.accent));
  svg.Path(Disc({-11, -8}, 3) + Disc({1, -14}, 3.4) + Disc({12, -7}, 2.6) + Disc({1, -5}, 1.7),
           Fill(livery.ink));
  // The ground follows the stem to bury its foot, which ends at 26 while the ground rises to about
  // 23.5.
  svg.Path("M-30 28Q0 19 30 28V42H-30Z", Fill(kFoliage));
  svg.Mirrored([&] { svg.Stamp(kLeaf, {{14, 28}, 1.4, 22}, Fill(kFoliage.Lighter(0.25))); });
}

void Cactus(Svg& svg, const Livery& livery) {
  svg.Circle({6, -10}, 18, Fill(livery.accent));
  svg.Path("M-30 14H-22L-19 5H-10L-7 16H14L17 10H30V42H-30Z", Fill(livery.ground.Darker(0.3)));
  svg.Path("M-30 28Q0 20 30 27V42H-30Z", Fill(livery.ink));
  svg.Path("M0 28V-16M0 12Q-12 13-12 4V-4M0 6Q12 7 12-2V-9", Stroke(0x1E5A40, 6.4));
  svg.Path("M0 27V-16M-12 4V-4M12-2V-9", Stroke(kFoliage, 0.9));
}

void Peak(Svg& svg, const Livery& livery) {
  svg.Circle({11, -20}, 10, Fill(livery.accent));
  svg.Path("M-36 26Q-14 10-5-12H3Q12 10 36 26Z", Fill(0x2A4478));
  svg.Path("M-5-12H3L9.5 1L4-2L1 4L-3-2L-7 3L-8-1L-11.5 1Z", Fill(livery.ink));
  Cloud(svg, {{-16, -24}, 0.8});
  // The sea starts at 20, above the mountain's base line at 26, and so hides it.
  Waves(svg, 20, 0x3C70B0);
}

void Rainbow(Svg& svg, const Livery& livery) {
  Stars(svg, livery.ink, 5);
  double radius = 22;
  for (Colour band : {0xEE5A5A, 0xF89C40, 0xF8D850, 0x5CC078, 0x48A0E0}) {
    // One unit arch is scaled to each radius. Dividing the pen by that radius cancels the scaling,
    // so each band is 3.2 wide and slightly overlaps the next, 3 further in. The outermost feet
    // end at 0.8 + 0.6 * 22 = 14, where the clouds cover them.
    svg.Stamp("M-1 .6V0A1 1 0 0 1 1 0V.6", {{0, 14 - 0.6 * 22}, radius},
              Stroke(band, 3.2 / radius));
    radius -= 3;
  }
  svg.Mirrored([&] { Cloud(svg, {{15, 14}, 1.15}); });
}

void Sailboat(Svg& svg, const Livery& livery) {
  Cloud(svg, {{-15, -26}, 0.8});
  svg.Circle({18, -27}, 5, Fill(kPaleGold));
  svg.Group({{0, 15}, 1.15}, [&] { DrawSailboat(svg, livery.accent, livery.ink); });
  // Painted last, from 14 down, so that the hull, with its waterline at 15, sits in the water.
  Waves(svg, 14, 0x1E70B0);
}

void Lighthouse(Svg& svg, const Livery& livery) {
  Stars(svg, livery.ink, 12);
  svg.Group({{0, 19}, 1.1}, [&] { DrawLighthouse(svg, livery.ink, livery.accent, kPaleGold); });
  // The rock covers the tower's foot at 19, and the waves then cover the rock's own base at 30.
  svg.Path("M-20 30L-11 18H10L21 30Z", Fill(livery.ground.Darker(0.55)));
  Waves(svg, 24, livery.ground.Lighter(0.15));
}

void Balloon(Svg& svg, const Livery& livery) {
  for (const Place& place : {Place{{-17, 22}, 1.2}, {{19, -27}, 0.9}, {{17, 31}, 0.9}})
    Cloud(svg, place);
  svg.Group({{0, -2}, 1.3}, [&] { DrawBalloon(svg, livery.accent, livery.ink); });
}

void Planet(Svg& svg, const Livery& livery) {
  Stars(svg, livery.ink, 21);
  svg.Group({{}, 1.4}, [&] { DrawRingedPlanet(svg, livery.accent, livery.ink); });
  svg.Circle({-14, -26}, 3.6, Fill(0x6CC8E0));
  svg.Circle({15, 26}, 2.4, Fill(kPaleGold));
}

void Rocket(Svg& svg, const Livery& livery) {
  Stars(svg, livery.ink, 34);
  svg.Group({{1, -3}, 1, 22}, [&] {
    svg.Stamp(kLeaf, {{0, 10}, 2.4, 180}, Fill(kGold));
    svg.Stamp(kLeaf, {{0, 10}, 1.4, 180}, Fill(kWhite));
    svg.Mirrored([&] { svg.Path("M6 1Q15 7 13 20L5 12Z", Fill(livery.accent)); });
    svg.Path("M0-28C11-17 9 2 5.5 14H-5.5C-9 2-11-17 0-28Z", Fill(livery.ink));
    svg.Path("M0-28Q5-23 6.6-17H-6.6Q-5-23 0-28Z", Fill(livery.accent));
    svg.Circle({0, -7}, 3.8, Fill(0x58B8E8).Edged(livery.ground, 1.2));
  });
}

void Lantern(Svg& svg, const Livery& livery) {
  svg.Path("M0-42V22M-2 23V33M0 23V34M2 23V33", Stroke(livery.accent, 1));
  svg.Ellipse({0, -3}, 20, 16, Fill(svg.Radial({{0, 0xFFD878}, {1, livery.ink}})));
  // Both ribs keep the body's full half-height of 16, so they meet at its poles, where the caps
  // hide the join.
  for (double half : {6, 14}) svg.Ellipse({0, -3}, half, 16, Stroke(livery.ground, 0.6, 0.6));
  for (double y : {-21, 11}) svg.Rect({-8, y, 16, 4}, Fill(livery.accent), 1);
  svg.Circle({0, 21}, 2.4, Fill(livery.accent));
}

void Shell(Svg& svg, const Livery& livery) {
  const Paint rib = Fill(livery.accent).Edged(livery.accent.Darker(0.3), 0.7);
  svg.Path("M-9 20L-7 10H7L9 20Z", rib);
  // The outermost ribs go first and are smallest, 1 - 54 / 260 = 0.79; the full-size middle rib
  // ends up in front.
  for (double angle : {54, 36, 18, 0}) {
    svg.Mirrored([&] {
      svg.Stamp("M0 0L-5-30A5 5 0 0 1 5-30Z", {{0, 16}, 1 - angle / 260, angle}, rib);
    });
  }
  svg.Circle({0, 10}, 5.5,
             Fill(svg.Radial({{0, kWhite}, {1, livery.ink.Darker(0.15)}}, {0.35, 0.3}, 0.8)));
}

}  // namespace patience::art::emblem
