/*
 * Paints the scenery that backgrounds share, taking colours from the mood and variation from the
 * dice. Later shapes cover earlier ones, so a scene is built from back to front, starting with a
 * full-table fill by Spotlight or Sky. Hill and Pines pass their line through Grounded, which
 * turns it into a filled area.
 */
#include "backgrounds/stage.h"

namespace patience::art {

// Needs an open path that starts left of the table and ends right of it. V then drops from the
// last point to 1070, just below the table's 1066, and the closing sides stay out of view.
std::string Grounded(const std::string& line) { return line + "V1070H-200Z"; }

void Stage::Spotlight() {
  svg.Rect(kTable, Fill(svg.Radial({{0, mood.haze}, {1, mood.sky}}, {0.5, 0.44}, 0.75)));
}

void Stage::Sky(double horizon) {
  // The gradient spans the whole table, so the horizon becomes a share of its height: 533 gives
  // 0.5, with stops at 0, 0.3 and 0.5.
  const double share = horizon / kTable.height;
  svg.Rect(kTable,
           Fill(svg.Linear(
               {{0, mood.sky}, {share * 0.6, mood.sky.Mix(mood.haze, 0.4)}, {share, mood.haze}})));
}

void Stage::Specks(const Area& area, int count, double radius, const Paint& paint) {
  std::string specks;
  for (int i = 0; i < count; ++i) {
    // Drawn in its own statement, because two dice calls among the arguments of Disc could run in
    // either order.
    const Point at = dice.In(area);
    specks += Disc(at, radius * dice.Between(0.4, 1));
  }
  svg.Path(specks, paint);
}

void Stage::Stars(int count, double down_to) {
  const Area heavens{0, 0, kTable.width, down_to};
  Specks(heavens, count, 1.8, Fill(kWhite, 0.6));
  // Integer division: 50 stars bring 3 sparkles, fewer than 14 bring none.
  for (int i = 0; i < count / 14; ++i) {
    svg.Stamp(kSparkle, {dice.In(heavens), dice.Between(0.4, 0.8)}, Fill(kWhite, 0.8));
  }
}

void Stage::Sun(Point centre, double radius) {
  DrawGlow(svg, centre, radius + 150, mood.light, 0.55);
  svg.Circle(centre, radius, Fill(mood.light));
}

void Stage::Moon(Point centre, double radius) {
  DrawGlow(svg, centre, radius * 3.5, mood.light, 0.3);
  svg.Stamp(kCrescent, {centre, radius / 10}, Fill(mood.light));
}

void Stage::Cloud(const Place& place, double opacity) {
  svg.Stamp("M-100 0Q-96-16-68-16Q-60-42-28-36Q-6-68 28-40Q56-44 64-18Q96-18 104 0Z", place,
            Fill(svg.Linear({{0, mood.light, opacity}, {1, mood.light, opacity / 4}})));
}

void Stage::Birds(Point near) {
  for (int i = 0; i < 5; ++i) {
    svg.Stamp("M-12-2Q-5-7 0 0Q5-7 12-2Q5-4 0 3Q-5-4-12-2Z",
              {dice.In({near.x - 80, near.y - 40, 160, 80}), dice.Between(0.7, 1.3),
               dice.Between(-15, 15)},
              Fill(mood.land, 0.7));
  }
}

void Stage::Water(double level, double light_x) {
  const Area water{0, level, kTable.width, kTable.height - level};
  svg.Rect(
      water,
      Fill(svg.Linear({{0, mood.haze.Mix(mood.sky, 0.5)}, {1, mood.sky.Mix(mood.land, 0.5)}})));
  // Rows spread towards the viewer: they lie 5, 10.3 and 16 below the level, and so on. A level at
  // the foot runs no row, so the zero height is not divided by.
  for (double y = level + 5; y < kTable.height; y += 5 + (y - level) / 16) {
    const double nearness = (y - level) / water.height;
    const Point glint{light_x + dice.Between(-25, 25), y};
    svg.Ellipse(glint, dice.Between(20, 60) * (1 + nearness), 1.2 + nearness * 1.5,
                Fill(mood.light, 0.6 * (1 - nearness)));
    const Point ripple{dice.Between(0, kTable.width), y};
    svg.Ellipse(ripple, dice.Between(40, 120), 1 + nearness * 1.5, Fill(mood.haze, 0.3));
  }
}

void Stage::Hill(double level, double swing, double step, const Ink& ink) {
  std::vector<Point> line;
  double side = dice.Between(0, 1) < 0.5 ? -1 : 1;
  // Step must be positive or the loop never ends. The last point lands at or beyond the right
  // edge, because one more step would pass width + step.
  for (double x = -dice.Between(40, 160); x < kTable.width + step; x += step) {
    side = -side;
    line.push_back({x, level + side * swing * dice.Between(0.3, 1)});
  }
  svg.Path(Grounded(Curve(line)), Fill(ink));
}

Ink Stage::Misty(double nearness) {
  return svg.Linear({{0, Depth(nearness)}, {0.6, Depth(nearness * 0.6)}});
}

void Stage::Range(double level, double height, double nearness, bool snow) {
  const Colour rock = Depth(nearness);
  for (double x = dice.Between(-60, 40); x < kTable.width + 100;
       x += height * dice.Between(0.7, 1.1)) {
    // The peak is drawn 100 high and 250 wide. Even the smallest has a base of 1.6 heights, more
    // than the widest gap of 1.1, so the range has no holes.
    const Place peak{{x, level}, height * dice.Between(0.65, 1.1) / 100};
    svg.Stamp("M-125 0L-70-42L-52-47L-24-80L0-100L20-76L34-70L66-36L80-32L125 0Z", peak,
              Fill(rock));
    if (snow) {
      svg.Stamp("M-38-63L-24-80L0-100L20-76L34-70L43-60L24-64L16-55L4-68L-8-56L-18-68Z", peak,
                Fill(mood.light.Mix(rock, 0.25)));
    }
    svg.Stamp("M0-100L20-76L34-70L66-36L80-32L125 0H30L8-30L16-46L-4-72Z", peak,
              Fill(mood.land, 0.25));
  }
}

void Stage::Pines(double level, double height, Colour colour) {
  constexpr std::string_view kPine =
      "M0-100L9-76L5-77L15-54L9-56L21-31L13-33L27-6L3-9V10H-3V-9L-27-6L-13-33L-21-31L-9-56L-15-54L-"
      "5-77L-9-76Z";
  for (double x = 0; x < kTable.width + 20; x += height * dice.Between(0.2, 0.42)) {
    svg.Stamp(kPine, {{x, level + dice.Between(0, 14)}, height * dice.Between(0.6, 1.1) / 100},
              Fill(colour));
  }
  // A strip in the trees' colour joins them into one wood and runs down to the foot.
  svg.Path(Grounded(Line({{-200, level - height / 10}, {kTable.width, level - height / 10}})),
           Fill(colour));
}

void Stage::Palm(const Place& place, Colour colour) {
  svg.Group(place, [&] {
    svg.Path("M-8 0Q-6-130 36-230L43-228Q10-130 10 0Z", Fill(colour));
    svg.Group({{40, -230}}, [&] {
      svg.Mirrored([&] {
        // The angle must be a double: with int the division would give 0. At 52 degrees the frond
        // shrinks to 0.77, at -14 only to 0.98.
        for (double angle : {-50, -14, 20, 52}) {
          svg.Stamp("M0 0Q60-52 116 14L98 2L96 10L80-6L76 4L60-10L55 0L40-10L34 0Z",
                    {{}, 1 - angle * angle / 12000, angle}, Fill(colour));
        }
      });
    });
  });
}

}  // namespace patience::art
