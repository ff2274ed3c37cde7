#pragma once

#include "drawing/patterns.h"

namespace patience::art {

enum class Border {
  None,
  Line,
  Band,
  Stitches,
  Airmail,
  Scallops,
  Double,
  Stepped,
  Foil,
  Enamel,
  Jewelled
};
enum class Ornament {
  None,
  Ring,
  Lozenge,
  Surf,
  Meadow,
  Compass,
  Blossoms,
  Wreath,
  Snowflake,
  Sunrise,
  Guilloche,
  Scrolls,
  Mandala,
  Orbit
};

// The blank face of a grade: tinted paper with a faint watermark, a border that keeps clear of the
// marks, and an ornament behind the big suit.
struct Front {
  Colour paper = kPaper;
  Colour accent = 0x9A9688;
  Colour metal = kGold;
  Repeat watermark;
  Border border = Border::None;
  Ornament ornament = Ornament::None;
};

void DrawFront(Svg& svg, const Front& front);

}  // namespace patience::art
