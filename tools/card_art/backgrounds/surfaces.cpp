/*
 * Paints backgrounds that are surfaces or abstract patterns rather than landscapes. Each function
 * takes a Stage, first fills the whole table, by Spotlight, Sky or its own rectangles, and then
 * lays its pattern on top, so the first fill must stay first. Randomness comes from the stage's
 * dice, and colours come mostly from its mood, which lets one pattern serve several colourings.
 */
#include <algorithm>

#include "backgrounds/motifs.h"
#include "faces/suits.h"

namespace patience::art::motif {

void Cloth(Stage& stage) {
  stage.Spotlight();
  Cover(stage.svg, kTable, stage.repeat, stage.mood.light);
}

void CardTable(Stage& stage) {
  Svg& svg = stage.svg;
  const Colour gilt = stage.mood.light;
  stage.Spotlight();
  svg.Group({{400, 640}}, [&] {
    svg.Circle({}, 250, Stroke(gilt, 3, 0.25));
    DrawWreath(svg, 205, Fill(gilt, 0.14));
    for (Suit suit : kSuits) {
      // The suit's enum value sets its direction, a quarter turn for each step.
      svg.Stamp(SuitOutline(Cut::Classic, suit), {Polar(85, 90.0 * static_cast<int>(suit)), 0.9},
                Fill(gilt, 0.2));
    }
  });
  // One curve serves three times: shifted up 34 as a thin line, in place as the edge of the filled
  // land, and shifted down 24 as a dotted line. The dots lie on the land, so they come after it.
  // The curve is 850 high at its ends and sags to 970 in the middle.
  constexpr std::string_view kRail = "M-20 850Q400 1090 820 850";
  svg.Stamp(kRail, {{0, -34}}, Stroke(gilt, 2, 0.4));
  svg.Path(Grounded(std::string(kRail)),
           Fill(stage.mood.land).Edged(stage.mood.land.Lighter(0.15), 10));
  svg.Stamp(kRail, {{0, 24}}, Stroke(gilt, 6, 0.7).Dotted(26));
}

void Planks(Stage& stage) {
  constexpr double kWidth = 134;
  Svg& svg = stage.svg;
  Dice& dice = stage.dice;
  // Six planks of 134 make 804, just enough to cover the width of 800.
  for (double x = 0; x < kTable.width; x += kWidth) {
    const Colour wood = stage.mood.haze.Mix(stage.mood.sky, dice.Between(0, 0.6));
    svg.Rect({x, 0, kWidth, kTable.height},
             Fill(svg.Linear({{0, wood.Darker(0.25)}, {0.45, wood}, {1, wood.Darker(0.3)}})));
    const Point knot = dice.In({x + 40, 200, kWidth - 80, 700});
    for (double grain = x + 5; grain < x + kWidth - 4; grain += dice.Between(7, 15)) {
      // Grain left of the knot bends 14 further left, the rest 14 right, which clears the widest
      // ring's 11 at the knot's height. The clamp keeps lines inside their own plank: in the first
      // plank, grain at 5 would bend to -9 and is held at 2.
      const double bent = std::clamp(grain + (grain < knot.x ? -14 : 14), x + 2, x + kWidth - 2);
      const Paint line = Stroke(stage.mood.land, dice.Between(0.8, 2.4), 0.16);
      svg.Path(Curve({{grain, 0},
                      {grain + dice.Between(-4, 4), knot.y - 130},
                      {bent, knot.y},
                      {grain, knot.y + 130},
                      {grain + dice.Between(-4, 4), kTable.height}}),
               line);
    }
    for (double radius : {3, 7, 11})
      svg.Ellipse(knot, radius, radius * 3, Stroke(stage.mood.land, 1.6, 0.22));
    // The seam goes on last, so that it covers the grain at the plank's edge.
    svg.Rect({x, 0, 3, kTable.height}, Fill(stage.mood.land, 0.6));
    svg.Rect({x + 3, 0, 1, kTable.height}, Fill(kWhite, 0.12));
  }
}

void Parquet(Stage& stage) {
  constexpr Point kBoard{134, 52};
  stage.Spotlight();
  ForGrid(kTable.Inset(-60), kBoard, 0, [&](Point at, int column, int) {
    // Even columns climb 88 to the right and odd ones fall 88. An even board ends 44 above its
    // cell's height, exactly where its odd neighbour begins, so the columns meet in a zigzag.
    const double rise = column & 1 ? 44 : -44;
    const double left = at.x - kBoard.x / 2;
    const double right = left + kBoard.x;
    stage.svg.Path(Polygon({{left, at.y - rise},
                            {right, at.y + rise},
                            {right, at.y + rise + kBoard.y},
                            {left, at.y - rise + kBoard.y}}),
                   Fill(stage.mood.land, stage.dice.Between(0.04, 0.28) + (column & 1) * 0.08));
  });
}

void Marble(Stage& stage) {
  stage.Spotlight();
  for (int vein = 0; vein < 26; ++vein) {
    std::vector<Point> line{stage.dice.In({-300, -300, 900, 1200})};
    const double heading = stage.dice.Between(115, 160);
    // The turn is added to the vein's fixed heading, not to the last direction, so a vein wanders
    // but keeps its course. Its 26 points make 25 steps of 34.
    while (line.size() < 26)
      line.push_back(Polar(34, heading + stage.dice.Between(-55, 55), line.back()));
    // Every third vein is a coloured one, and gets a wide, faint band beneath it for depth.
    if (vein % 3 == 0) stage.svg.Path(Curve(line), Stroke(kWhite, 16, 0.03));
    stage.svg.Path(Curve(line),
                   vein % 3 ? Stroke(kWhite, 1, 0.14) : Stroke(stage.mood.light, 1.8, 0.5));
  }
}

void Upholstery(Stage& stage) {
  Svg& svg = stage.svg;
  const Mood& mood = stage.mood;
  const Ink cushion = svg.Linear({{0, mood.haze.Lighter(0.06)}, {0.4, mood.haze}, {1, mood.sky}});
  // This dark ground shows through as the seams: a cushion is 156 wide on a pitch of 160.
  svg.Rect(kTable, Fill(mood.sky.Darker(0.3)));
  ForGrid(kTable, {160, 100}, 0.5, [&](Point at, int, int) {
    svg.Stamp("M0-98Q42-52 78 0Q42 52 0 98Q-42 52-78 0Q-42-52 0-98Z", {at}, Fill(cushion));
    // The button sits on the seam, 2 above the cushion's top tip at 98.
    svg.Circle({at.x, at.y - 100}, 9,
               Fill(mood.light.Mix(mood.sky, 0.5)).Edged(mood.sky.Darker(0.3), 4));
  });
}

void Facets(Stage& stage) {
  constexpr int kColumns = 9;
  constexpr int kRows = 11;
  constexpr double kStep = 122;
  std::vector<Point> corners;
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Dividing i by kColumns must stay an integer division, as it yields the row: i = 20 is column
    // 2, row 2, based at (154, 154). The shift by up to 80 still leaves the mesh larger than the
    // table: its first column and row end at -10 or less, its last column starts at 886 and its
    // last row at 1130.
    corners.push_back(
        stage.dice.In({i % kColumns * kStep - 90, i / kColumns * kStep - 90, 80, 80}));
  }
  for (int i = 0; i < kColumns * (kRows - 1); ++i) {
    // The last column has no right-hand neighbour; going on would join it to the next row's first
    // corner.
    if (i % kColumns == kColumns - 1) continue;
    // Two triangles share the diagonal from i to i + kColumns + 1, one on either side of it.
    for (int third : {i + 1, i + kColumns}) {
      const double share =
          std::clamp(corners[third].y / kTable.height + stage.dice.Between(-0.14, 0.14), 0.0, 1.0);
      const Colour colour = stage.mood.sky.Mix(stage.mood.haze, share);
      // The edge in the fill's own colour closes the hairlines between neighbouring facets.
      stage.svg.Path(Polygon({corners[i], corners[third], corners[i + kColumns + 1]}),
                     Fill(colour).Edged(colour, 1));
    }
  }
}

void Contours(Stage& stage) {
  constexpr int kLevels = 11;
  stage.svg.Rect(kTable, Fill(stage.mood.haze));
  // The largest shape comes first, with a mean radius of 694, and the last has 74, so that the
  // inner levels stay on top.
  for (int level = 1; level <= kLevels; ++level) {
    std::vector<Point> line;
    for (double angle = 0; angle <= 360; angle += 6) {
      // Whole multiples of the angle bring the wave back to its start after 360 degrees, so the
      // outline closes without a jump.
      const double wobble =
          0.13 * Sine(3 * angle + level * 9) + 0.07 * Sine(5 * angle - level * 14);
      line.push_back(Polar((kLevels + 1.2 - level) * 62 * (1 + wobble), angle, {420, 580}));
    }
    const Colour colour = stage.mood.haze.Mix(stage.mood.sky, 1.0 * level / kLevels);
    stage.svg.Path(Curve(line) + "Z", Fill(colour).Edged(colour.Mix(stage.mood.light, 0.22), 2));
  }
}

void Ribbons(Stage& stage) {
  stage.Sky(kTable.height);
  for (int band = 0; band < 6; ++band) {
    const double y = 300 + band * 135;
    const std::string line = Curve({{-20, y + 120},
                                    {220, y + stage.dice.Between(60, 260)},
                                    {520, y - stage.dice.Between(120, 280)},
                                    {820, y - 110}});
    // The mix grows from 0.45 to exactly 1 at the sixth band; a seventh would go beyond it.
    const Colour colour = stage.mood.sky.Mix(stage.mood.haze, 0.45 + band * 0.11);
    stage.svg.Path(Grounded(line), Fill(stage.svg.Linear({{0, colour}, {0.6, stage.mood.sky}})));
    stage.svg.Path(line, Stroke(stage.mood.light, 1.5, 0.35));
  }
}

void Bokeh(Stage& stage) {
  stage.Sky(kTable.height);
  for (int i = 0; i < 60; ++i) {
    const Point at = stage.dice.In(kTable);
    const double nearness = at.y / kTable.height;
    const Colour colour = stage.mood.light.Mix(stage.mood.land, stage.dice.Between(0, 1));
    stage.svg.Circle(at, stage.dice.Between(10, 36 + 50 * nearness),
                     Fill(colour, 0.05 + 0.13 * nearness));
  }
  stage.Specks({0, 400, 800, 666}, 50, 3.5, Fill(stage.mood.light, 0.5));
}

void Sunburst(Stage& stage) {
  Svg& svg = stage.svg;
  const Colour gilt = stage.mood.light;
  stage.Sky(kTable.height);
  svg.Group({{400, 960}}, [&] {
    svg.Path(Rays(36, 1150), Fill(gilt, 0.07));
    // Drawn from the largest inwards. As doubles, 330 / 1300 gives a mix of 0.05 and 90 / 1300 one
    // of 0.23, so the centre is brightest.
    for (double radius : {330, 250, 170, 90}) {
      svg.Path(Rosette(18, radius, radius / 28),
               Fill(stage.mood.sky.Mix(gilt, 0.3 - radius / 1300)).Edged(gilt.Darker(0.3), 2));
    }
    for (double radius : {390, 402, 640}) svg.Circle({}, radius, Stroke(gilt, 1.5, 0.35));
  });
}

void Rangoli(Stage& stage) {
  Svg& svg = stage.svg;
  stage.Spotlight();
  svg.Group({{400, 600}}, [&] {
    for (double radius : {40, 130, 230, 340}) {
      svg.Circle({}, radius - 10, Stroke(stage.mood.light, 5, 0.25).Dotted(14));
      // The count grows with the ring and is cut to a whole number: 8, 15, 22 and 30.
      svg.Around(static_cast<int>(6 + radius / 14), [&] {
        svg.Stamp(kLeaf, {{0, -radius}, 7 + radius / 90}, Stroke(stage.mood.light, 0.2, 0.3));
        svg.Stamp(kPetal, {{0, -radius - 14}, 3.2 + radius / 200}, Fill(stage.mood.light, 0.14));
      });
    }
  });
}

}  // namespace patience::art::motif
