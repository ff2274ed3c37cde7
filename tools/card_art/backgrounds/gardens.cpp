/*
 * Paints the close-up scenes: plants, water seen from above, a sea bed and fallen leaves. Each
 * painter lays its shapes from back to front on the stage's canvas, so the order of the calls
 * decides what covers what. Colours come mostly from the stage's mood, and the scatter comes from
 * the stage's dice. Since the dice are shared through the stage, an extra throw early in a painter
 * changes everything thrown after it.
 */
#include <cmath>

#include "backgrounds/motifs.h"

namespace patience::art::motif {
namespace {

// A bough that forks `forks` more times; collects the places where it may flower.
void Bough(Stage& stage, Point from, double heading, int forks, std::vector<Point>& buds) {
  // Length and width shrink with the forks left: 134 long and 16.4 wide at 4 forks, 46 long and 2
  // wide at 0. The bend lies about halfway along, swung up to 22 degrees off the heading.
  const Point to = Polar(46 + forks * 22, heading, from);
  const Point bend = Polar(24 + forks * 11, heading + stage.dice.Between(-22, 22), from);
  stage.svg.Path(Curve({from, bend, to}), Stroke(stage.mood.land, 2 + forks * forks * 0.9));
  // The thick boughs stay bare. Starting from 4 forks, the last three generations give 4 + 8 + 16
  // = 28 buds.
  if (forks < 3) buds.push_back(to);
  if (forks == 0) return;
  for (double side : {-1, 1})
    Bough(stage, to, heading + side * stage.dice.Between(10, 38), forks - 1, buds);
}

// Draws the stem upwards from the origin, 300 units long, so the place given is the root and its
// turn aims the tip. Leaflets get smaller and lie closer to the stem towards the tip: at 40 along
// the scale is 1.14 and the angle 65, at 282 they are 0.51 and 25.
void Frond(Stage& stage, const Place& place, Colour colour) {
  stage.svg.Group(place, [&] {
    stage.svg.Path("M0 0V-300", Stroke(colour, 4));
    stage.svg.Mirrored([&] {
      for (double along = 40; along <= 300; along += 22) {
        stage.svg.Stamp("M0 0Q-14-50 0-100Q12-50 0 0Z",
                        {{0, -along}, 1.25 - along / 380, 72 - along / 6}, Fill(colour));
      }
    });
  });
}

}  // namespace

// Canes are drawn thin to thick, so the broad, near ones cover the others. The spacing grows with
// the width, 4 to 8 widths from cane to cane.
void Bamboo(Stage& stage) {
  Svg& svg = stage.svg;
  Dice& dice = stage.dice;
  stage.Spotlight();
  for (double width : {12, 22, 38}) {
    const Paint cane = Fill(stage.Depth(width / 44));
    for (double x = dice.Between(20, 110); x < kTable.width; x += width * dice.Between(4, 8)) {
      const double joint = 90 + width * 3;
      svg.Group({{x, 0}, 1, dice.Between(-2, 2)}, [&] {
        // Starting above the top edge by a random part of a joint keeps the nodes of neighbouring
        // canes from lining up. The 4 units left off each piece show as the node.
        for (double y = -dice.Between(10, joint); y < kTable.height; y += joint) {
          svg.Rect({0, y, width, joint - 4}, cane, 5);
          if (dice.Between(0, 1) > 0.35) continue;
          const double side = dice.Between(0, 1) < 0.5 ? -1 : 1;
          for (double angle : {70, 102, 134}) {
            svg.Stamp("M0 0Q-5-14 0-34Q5-14 0 0Z", {{width / 2, y}, 1 + width / 14, side * angle},
                      cane);
          }
        }
      });
    }
  }
}

void Blossom(Stage& stage) {
  stage.Sky(kTable.height);
  DrawGlow(stage.svg, {300, 560}, 260, stage.mood.light, 0.35);
  stage.svg.Circle({300, 560}, 90, Fill(stage.mood.light, 0.7));
  std::vector<Point> buds;
  // The two boughs enter from beyond opposite sides and add to one list, 28 + 14 = 42 buds, each
  // of which gets two blossoms.
  Bough(stage, {830, 960}, -62, 4, buds);
  Bough(stage, {-20, 1040}, 55, 3, buds);
  for (Point bud : buds) {
    for (int i = 0; i < 2; ++i) {
      // The bud's x also serves as the turn, which saves a throw. Inside braces the throws run
      // left to right, an order that plain function arguments would not guarantee.
      const Place place{stage.dice.In({bud.x - 22, bud.y - 22, 44, 44}), stage.dice.Between(1, 2),
                        bud.x};
      DrawBlossom(stage.svg, place, stage.mood.light.Mix(0xF078A0, stage.dice.Between(0, 0.6)),
                  0xC83868);
    }
  }
  for (int i = 0; i < 30; ++i) {
    stage.svg.Stamp(kPetal, {stage.dice.In(kTable), 1.2, i * 47.0}, Fill(stage.mood.light, 0.5));
  }
}

void Pond(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Spotlight();
  for (double radius : {50, 100, 165, 245}) svg.Circle({400, 690}, radius, Stroke(kWhite, 2, 0.08));
  svg.Group({{340, 650}, 4.6, 40}, [&] { DrawKoi(svg, 0xE8E4DC, 0xE8602C); });
  svg.Group({{470, 760}, 3.8, 230}, [&] { DrawKoi(svg, 0xE87830, kPaleGold); });
  for (const Place& pad : {Place{{120, 860}, 9, 40},
                           {{250, 970}, 6, 160},
                           {{690, 560}, 7, 250},
                           {{680, 920}, 10, 300},
                           {{110, 430}, 5.5, 100},
                           {{720, 250}, 5, 200},
                           {{560, 1020}, 4.5}}) {
    // The pad is a circle of radius 10 with a notch, so a scale of 9 makes it 180 units across.
    svg.Stamp("M0 0L2-9.8A10 10 0 1 1-2-9.8Z", pad, Fill(stage.mood.land));
    svg.Stamp("M0 0L7-5M0 0L8 2M0 0L4 7M0 0L-4 7M0 0L-8 2M0 0L-7-5", pad,
              Stroke(kWhite, 0.2, 0.15));
  }
  // Each lily sits within about 30 units of the centre of one of the pads above, so move the two
  // together.
  for (Point lily : {Point{140, 840}, {660, 900}, {680, 570}}) {
    svg.Group({lily}, [&] {
      svg.Around(9, [&] { svg.Stamp(kLeaf, {{}, 4.4}, Fill(stage.mood.light)); });
      svg.Around(7, [&] { svg.Stamp(kLeaf, {{}, 2.9, 20}, Fill(stage.mood.light.Lighter(0.55))); });
      svg.Circle({}, 7, Fill(kGold));
    });
  }
}

void Reef(Stage& stage) {
  Svg& svg = stage.svg;
  Dice& dice = stage.dice;
  svg.Rect(kTable, Fill(svg.Linear({{0, stage.mood.haze}, {0.9, stage.mood.sky}})));
  const Ink shaft = svg.Linear({{0, kWhite, 0.12}, {1, kWhite, 0}});
  for (double x : {120, 300, 430, 620}) {
    // The beams fan out on their way down: the one at 120 drifts left to end between 18 and 168,
    // the one at 620 drifts right to end between 718 and 868.
    svg.Path(Polygon({{x, 0}, {x + 50, 0}, {x * 1.4, 800}, {x * 1.4 - 150, 800}}), Fill(shaft));
  }
  stage.Hill(900, 70, 150, stage.mood.sky.Darker(0.2));
  for (double x = 20; x < kTable.width; x += dice.Between(30, 80)) {
    // Weeds are shortest in the middle: the second factor is 0.6 at x = 400 and 1.55 at x = 20.
    const double stretch = dice.Between(0.6, 1.1) * (0.6 + std::abs(x - 400) / 400);
    svg.Stamp("M-8 0C-34-70 22-110-6-170Q-20-210 6-250Q-2-205 12-170C36-110-12-70 10 0Z",
              {{x, 1040}, stretch}, Fill(0x128070, 0.7));
  }
  for (const Place& coral : {Place{{230, 1010}, 1.2}, {{590, 1010}, 1.5}}) {
    svg.Stamp(
        "M0 0V-90M0-20Q-44-26-44-70M0-36Q38-40 38-84M-24-28V-82M20-42V-104M-42-50Q-62-52-64-72",
        coral, Stroke(0xC85870, 9));
  }
  // Drawn after the weeds and corals so that the sand buries their feet.
  stage.Hill(1000, 24, 130, stage.mood.land);
  for (int i = 0; i < 14; ++i) {
    svg.Stamp("M-20 0Q-4-15 12-2L22-9L19 0L22 9L12 2Q-4 15-20 0Z",
              {dice.In({220, 560, 420, 220}), dice.Between(0.6, 1.3)}, Fill(stage.mood.light, 0.7));
  }
  stage.Specks({90, 250, 120, 560}, 18, 10, Stroke(kWhite, 1.5, 0.3));
}

void Autumn(Stage& stage) {
  constexpr std::string_view kMaple =
      "M0-10L2-5.5L4-6.5L3.4-1.6L6.4-4.4L7-2.6L10-3L8.6 1L9.6 2L4.6 5L5 7L.4 6V11H-.4V6L-5 7L-4.6 "
      "5L-9.6 2L-8.6 1"
      "L-10-3L-7-2.6L-6.4-4.4L-3.4-1.6L-4-6.5L-2-5.5Z";
  Dice& dice = stage.dice;
  stage.Spotlight();
  const auto scatter = [&](const Area& area, int count, double opacity) {
    for (int i = 0; i < count; ++i) {
      const Colour leaf = stage.mood.light.Mix(stage.mood.land, dice.Between(0, 1));
      stage.svg.Stamp(kMaple, {dice.In(area), dice.Between(2.5, 5.5), dice.Between(0, 360)},
                      Fill(leaf, opacity));
    }
  };
  // Three layers build up the depth: faint leaves everywhere, a few stronger ones low down, then
  // an opaque heap along the bottom.
  scatter(kTable, 34, 0.2);
  scatter({0, 700, 800, 240}, 9, 0.7);
  scatter({0, 950, 800, 120}, 70, 1);
}

void Jungle(Stage& stage) {
  stage.Spotlight();
  for (double nearness : {0.35, 0.9}) {
    // Eleven roots per layer run round the sides and bottom, leaving the top open. The extra 180
    // degrees points each frond back at the middle, and the farther layer is scaled larger, 1.26
    // against 0.96, so it shows beyond the nearer one.
    for (double angle = 60; angle <= 300; angle += 24) {
      const Point root = Polar(520, angle + nearness * 20, {400, 580});
      Frond(stage, {root, 1.45 - nearness * 0.55, angle + 180 + stage.dice.Between(-24, 24)},
            stage.Depth(nearness));
    }
  }
  stage.Specks({160, 380, 480, 460}, 26, 3, Fill(stage.mood.light, 0.7));
}

}  // namespace patience::art::motif
