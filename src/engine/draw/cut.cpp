/*
 * Clips a triangle to a rectangle one side at a time: the corners that one side leaves are the
 * polygon that the next side cuts, and what remains is split into triangles.
 */
#include "engine/draw/cut.h"

namespace patience {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto lerp = [t](float a, float b) { return Lerp(a, b, t); };
  return {Lerp(from.position, to.position, t),
          Lerp(from.uv, to.uv, t),
          {lerp(from.color.r, to.color.r), lerp(from.color.g, to.color.g),
           lerp(from.color.b, to.color.b), lerp(from.color.a, to.color.a)}};
}

}  // namespace

void CutTriangle(const std::array<Vertex, 3>& triangle, const Rect& area,
                 std::vector<Vertex>& out) {
  const Vec2 low = area.Min(), high = area.Max();
  const auto inside = [&](const Vertex& v) {
    return v.position.x >= low.x && v.position.y >= low.y && v.position.x <= high.x &&
           v.position.y <= high.y;
  };
  if (std::ranges::all_of(triangle, inside)) {
    out.insert(out.end(), triangle.begin(), triangle.end());
    return;
  }
  // Each side of the area cuts off what lies beyond it; a triangle cut four times keeps at most
  // seven corners.
  std::array<Vertex, 8> polygon, kept;
  std::ranges::copy(triangle, polygon.begin());
  int count = 3;
  // The sides in turn: low x, low y, high x, high y.
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const bool fromLow = side < 2;
    // The distance inwards from this side: negative beyond it, and zero on it, which counts as
    // inside.
    const auto within = [&](const Vertex& v) {
      return fromLow ? v.position[axis] - low[axis] : high[axis] - v.position[axis];
    };
    int keptCount = 0;
    for (int i = 0; i < count; ++i) {
      const Vertex& from = polygon[i];
      const Vertex& to = polygon[(i + 1) % count];
      const float a = within(from), b = within(to);
      if (a >= 0) kept[keptCount++] = from;
      if ((a >= 0) == (b >= 0)) continue;
      // The signs differ here, so a - b is never zero. With a = 3 and b = -1, t is 0.75, three
      // quarters of the way to `to`.
      Vertex& on = kept[keptCount++] = Between(from, to, a / (a - b));
      on.position[axis] = fromLow ? low[axis] : high[axis];  // not a rounding error beyond
    }
    std::swap(polygon, kept);
    count = keptCount;
    if (count < 3) return;
  }
  // A fan around corner 0, which fits because the polygon stays convex: five corners give 012, 023
  // and 034.
  for (int i = 1; i + 1 < count; ++i) {
    out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
  }
}

}  // namespace patience
