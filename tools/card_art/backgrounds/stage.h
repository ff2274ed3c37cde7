#pragma once

#include <string>

#include "drawing/dice.h"
#include "drawing/ornaments.h"
#include "drawing/patterns.h"

namespace patience::art {

// Narrow screens show only x = 80..72, and the cards cover the upper half first.
inline constexpr Area kTable{0, 0, 800, 1066};

// The colours of a background. A surface is `haze` in the middle, `sky` at its rim, and is
// patterned in `light`.
struct Mood {
  Colour sky;
  Colour haze;
  Colour light = kWhite;
  Colour land = kBlack;
};

// One background being painted, with the pieces of scenery that many of them share.
struct Stage {
  // The land's colour at `nearness`, from 0 (lost in the haze) to 1 (the foreground).
  Colour Depth(double nearness) const { return mood.haze.Mix(mood.land, nearness); }

  void Spotlight();
  void Sky(double horizon);
  void Stars(int count, double down_to);
  void Sun(Point centre, double radius);
  void Moon(Point centre, double radius);
  void Cloud(const Place& place, double opacity);
  void Birds(Point near);
  // Water from `level` down, with the glitter of a light that stands above `light_x`.
  void Water(double level, double light_x);
  // Land below a rolling line about `level`.
  void Hill(double level, double swing, double step, const Ink& ink);
  void Range(double level, double height, double nearness, bool snow);
  void Pines(double level, double height, Colour colour);
  void Palm(const Place& place, Colour colour);
  void Specks(const Area& area, int count, double radius, const Paint& paint);
  // Fades from the land's colour at `nearness` into the haze below it.
  Ink Misty(double nearness);

  Svg& svg;
  Mood mood;
  Repeat repeat;
  Dice dice;
};

// The line's path, closed along the foot of the table.
std::string Grounded(const std::string& line);

}  // namespace patience::art
