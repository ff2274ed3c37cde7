#pragma once

#include "drawing/svg.h"

namespace patience::art {

// The blank face of a grade: paper that fades from `paper` to `shade`, a faint `watermark` on it,
// a `border` along the edge and an `ornament` behind the big suit. Each of the three may be null.
struct Front {
  using Layer = void (*)(Svg&, const Front&);

  Colour paper = kPaper;
  Colour shade = 0xF6F1E4;
  Colour accent = 0x9A9688;
  Layer watermark = nullptr;
  Layer border = nullptr;
  Layer ornament = nullptr;
};

void DrawFront(Svg& svg, const Front& front);

}  // namespace patience::art
