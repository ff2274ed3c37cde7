/*
 * Holds one-colour repeats as path data with the cell they repeat on; Cover draws one cell and
 * tiles it. Path coordinates count from the motif's own centre, so a motif may reach into
 * neighbouring cells. Lines that run on across the area depend on their ends matching the cell
 * size, so change the two together.
 */
#pragma once

#include <string_view>

#include "drawing/shapes.h"

namespace patience::art {

// A one-colour repeat: a motif of `solid` shapes and `lines`, drawn about every corner of a cell
// and, when `staggered`, about its centre too.
struct Pattern {
  // Width and height of one repeat before Repeat's scale, which Cover applies to the cell and
  // motif alike.
  Point cell;
  bool staggered = false;
  // A view, not a copy, so the text must outlive the pattern. Cover skips the fill when it is
  // empty.
  std::string_view solid;
  std::string_view lines;
  double line_width = 1;
};

// A pattern at a size and strength. Without a pattern it paints nothing.
struct Repeat {
  // Borrowed, so the pattern must still exist when Cover is called.
  const Pattern* pattern = nullptr;
  double scale = 1;
  double opacity = 1;
};

// Fills the area with the repeat, one motif on its centre.
void Cover(Svg& svg, const Area& area, const Repeat& repeat, Colour colour);

// clang-format off
inline constexpr Pattern kLinen{{8, 8}, true, "", "M-3-1H1M-3 1H1M3-3V1", 0.9};
// Two sides are enough, because neighbouring cells supply the other two.
inline constexpr Pattern kGraph{{10, 10}, false, "", "M0 10V0H10", 0.7};
// The stroke ends at (4, -4), exactly where the motif one cell right and up begins.
inline constexpr Pattern kTwill{{8, 8}, false, "", "M-4 4L4-4", 2};
inline constexpr Pattern kPolka{{16, 16}, true, "M-2.5 0a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0-5 0"};
inline constexpr Pattern kTrellis{{16, 22}, true, "M0-4L2.8 0L0 4L-2.8 0Z", "M0-11L8 0L0 11", 1};
inline constexpr Pattern kHarlequin{{20, 30}, false, "M0-15L10 0L0 15L-10 0Z"};
inline constexpr Pattern kArgyle{{20, 30}, false, "M0-15L10 0L0 15L-10 0Z", "M0 0L20 30M20 0L0 30", 0.5};
inline constexpr Pattern kChevron{{20, 12}, false, "M-10 0L0-7L10 0V5L0-2L-10 5Z"};
// The wave leaves at the same slope as it enters, so the cells join without a kink.
inline constexpr Pattern kRipples{{20, 8}, false, "", "M-10 0Q-5-4 0 0T10 0", 1.2};
inline constexpr Pattern kDamask{{30, 40}, true, kLily};
inline constexpr Pattern kTwinkle{{40, 40}, true, kSparkle};
// The outer arc ends at (10, 0), which is the crown of the staggered motif centred on (10, 10);
// that makes the rows overlap like scales.
inline constexpr Pattern kScales{{20, 20}, true, "M-1.5-1a1.5 1.5 0 1 0 3 0a1.5 1.5 0 1 0-3 0",
    "M-10 0A10 10 0 0 1 10 0M-7 0A7 7 0 0 1 7 0M-4 0A4 4 0 0 1 4 0", 0.9};
inline constexpr Pattern kFans{{20, 20}, true, "",
    "M-10 0A10 10 0 0 1 10 0M0 10V-10M0 8Q-1-3-5-8.5M0 8Q1-3 5-8.5M0 8Q-2 0-8.7-5M0 8Q2 0 8.7-5", 0.6};
// Only three of the hexagon's six sides are drawn; the neighbours close the rest.
inline constexpr Pattern kHoneycomb{{18, 30}, true, "M0-7L6.3-3.5V3.5L0 7L-6.3 3.5V-3.5Z",
    "M-9-5L0-10L9-5V5", 0.8};
inline constexpr Pattern kCubes{{18, 30}, true, "M0-10L9-5L0 0L-9-5Z", "M0 0V10L9 5V-5M0 10L-9 5", 0.7};
inline constexpr Pattern kHemp{{18, 30}, true, "",
    "M0-10V10M-9-5L9 5M9-5L-9 5M-9 0H9M-4.5-7.5L4.5 7.5M4.5-7.5L-4.5 7.5M-9-5L0-10L9-5V5", 0.6};
inline constexpr Pattern kRings{{20, 20}, false,
    "M0 0Q1 9 10 10Q9 1 0 0M0 0Q-1 9-10 10Q-9 1 0 0M0 0Q1-9 10-10Q9-1 0 0M0 0Q-1-9-10-10Q-9-1 0 0"};
inline constexpr Pattern kQuatrefoil{{20, 20}, false, "M0-2.5L2.5 0L0 2.5L-2.5 0Z",
    "M-5-5A5 5 0 0 1 5-5A5 5 0 0 1 5 5A5 5 0 0 1-5 5A5 5 0 0 1-5-5", 1};
inline constexpr Pattern kStarTiles{{20, 20}, false, "M0-4L1.2-1.2L4 0L1.2 1.2L0 4L-1.2 1.2L-4 0L-1.2-1.2Z",
    "M0-10L3-7H7V-3L10 0L7 3V7H3L0 10L-3 7H-7V3L-10 0L-7-3V-7H-3Z", 1};
inline constexpr Pattern kMeander{{20, 20}, false, "", "M-10 8H-6V-8H10V4H2V0H6V-4H-2V8H10", 1.6};
inline constexpr Pattern kHerringbone{{24, 8}, false, "", "M0-8V8M12-8V8M0-4L12 4M0-4L-12 4", 1};
inline constexpr Pattern kTartan{{32, 32}, false, "M-6-16H6V-6H-6ZM-6 6H6V16H-6ZM6-6H16V6H6ZM-16-6H-6V6H-16Z",
    "M16-16V16M-16 16H16M-2-16V16M2-16V16M-16-2H16M-16 2H16", 0.9};
inline constexpr Pattern kSprigs{{24, 32}, true,
    "M0-3Q-4-7 0-12Q4-7 0-3M0 1Q-7 1-7-6Q-1-5 0 1M0 1Q7 1 7-6Q1-5 0 1M0 7Q-7 7-7 1Q-1 1 0 7M0 7Q7 7 7 1Q1 1 0 7",
    "M0-3V11", 0.7};
// The line is the right-hand side alone. Staggered neighbours, half a cell away, draw the left.
inline constexpr Pattern kOgee{{24, 36}, true, "M0 7C-7 1-3-4 0-8C3-4 7 1 0 7",
    "M0-18C0-9 12-9 12 0C12 9 0 9 0 18", 1};
// clang-format on

}  // namespace patience::art
