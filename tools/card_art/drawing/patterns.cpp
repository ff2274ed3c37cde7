/*
 * Turns a pattern into a tile-shaped ink and fills the area with it, so the motif is drawn for one
 * cell only, however large the area.
 */
#include "drawing/patterns.h"

namespace patience::art {

void Cover(Svg& svg, const Area& area, const Repeat& repeat, Colour colour) {
  if (!repeat.pattern) return;
  const Pattern& pattern = *repeat.pattern;
  const Point cell{pattern.cell.x * repeat.scale, pattern.cell.y * repeat.scale};
  // The tile's edges cut a corner motif into quarters; drawing all four corners makes it whole
  // again where tiles meet.
  std::vector<Point> places{{0, 0}, {cell.x, 0}, {0, cell.y}, cell};
  if (pattern.staggered) places.push_back({cell.x / 2, cell.y / 2});
  const Ink tile = svg.Tile(area.Centre(), cell, repeat.opacity, [&] {
    for (Point at : places) {
      const Place place{at, repeat.scale};
      if (!pattern.solid.empty()) svg.Stamp(pattern.solid, place, Fill(colour));
      if (!pattern.lines.empty())
        svg.Stamp(pattern.lines, place, Stroke(colour, pattern.line_width));
    }
  });
  svg.Rect(area, Fill(tile));
}

}  // namespace patience::art
