#pragma once

#include "drawing/svg.h"

namespace patience::art {

enum class Court { Jack, Queen, King };
// The fashion of a court: its headwear, hair, beards, collars and what the figures hold.
enum class Fashion { Gothic, Imperial, Laurel, Eastern, Northern };
enum class Weave { Plain, Dots, Stripes, Lozenges, Lilies };
enum class Backdrop { None, Panel, Halo, Arch, Rays };

struct Robe {
  Colour main;
  Colour lining;
};

// How a grade dresses its jack, queen and king.
struct CourtStyle {
  Fashion fashion = Fashion::Gothic;
  Weave weave = Weave::Plain;
  Backdrop backdrop = Backdrop::None;
  Robe red{0xC62828, 0x24488A};
  Robe black{0x24407A, 0xC62828};
  Colour skin = 0xFBD9B8;
  Colour hair = 0x7A4420;
  Colour metal = kGold;
};

// Draws a half-length portrait that fills `box`.
void DrawCourt(Svg& svg, const CourtStyle& style, Court court, bool red, const Area& box);

}  // namespace patience::art
