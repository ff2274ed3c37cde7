#include "engine/draw/overdraw.h"

#include <optional>
#include <span>

#include "engine/draw/damage.h"

namespace patience {
namespace {

constexpr float kLargeArea = 200 * 200;  // pixels; cutting for less is not worth the quads
// Pixels; a smaller opaque quad hides whole quads too, such as the cards of a pile under the top
// one.
constexpr float kSmallestCover = 64 * 64;
constexpr int kMostTexelsToInspect = 1024;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

/// What an upright, evenly tinted quad covers. Its corners 1 and 3 are the top left and the
/// bottom right.
std::optional<Rect> UprightRect(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  const bool upright = a.position == Vec2(b.position.x, d.position.y) &&
                       c.position == Vec2(d.position.x, b.position.y);
  const Rect rect = Rect::Between(b.position, d.position);
  const bool even = a.color == b.color && b.color == c.color && c.color == d.color;
  return upright && even && !rect.IsEmpty() ? std::optional(rect) : std::nullopt;
}

/// Whether every texel that a stretched handful of texels samples has an alpha of `alpha`; false
/// for more texels than are worth a look.
bool AllTexelsHave(const Quad& quad, std::uint32_t alpha) {
  const Bitmap& bitmap = *quad.bitmap;
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const glm::ivec2 from = glm::max(glm::ivec2(quad.corners[1].uv * Vec2(size)) - 1, 0);
  const glm::ivec2 to = glm::min(glm::ivec2(quad.corners[3].uv * Vec2(size)) + 1, size);
  if ((to.x - from.x) * (to.y - from.y) > kMostTexelsToInspect) return false;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (bitmap.pixels[y * size.x + x] >> 24 != alpha) return false;
    }
  }
  return true;
}

/// Recognises plain fills: none of their texels lets anything through.
bool IsOpaque(const Quad& quad) { return quad.corners[0].color.a >= 1 && AllTexelsHave(quad, 255); }

/// Recognises what shows nothing, such as the middle of a sliced outline.
bool IsClear(const Quad& quad) { return AllTexelsHave(quad, 0); }

Quad PartOf(const Quad& quad, const Rect& whole, const Rect& part) {
  Quad cut = quad;
  const Vec2 min = part.Min(), max = part.Max();
  const Vec2 points[] = {{min.x, max.y}, min, {max.x, min.y}, max};
  const Vec2 uvMin = quad.corners[1].uv, uvSize = quad.corners[3].uv - uvMin;
  for (int i = 0; i < 4; ++i) {
    cut.corners[i].position = points[i];
    cut.corners[i].uv = uvMin + uvSize * (points[i] - whole.Min()) / whole.Size();
  }
  return cut;
}

/// Adds what is left of `quad` behind the covers.
void AddUncovered(Quad quad, std::span<const Rect> covers, DrawList& out) {
  const Rect bounds = BoundsOf(quad);
  for (size_t i = 0; i < covers.size(); ++i) {
    const Rect hidden = bounds.Intersection(covers[i]);
    if (hidden == bounds) return;
    const auto whole = AreaOf(hidden) >= kLargeArea ? UprightRect(quad) : std::nullopt;
    if (!whole) continue;
    const Vec2 a = whole->Min(), b = glm::max(covers[i].Min(), a);
    const Vec2 d = whole->Max(), c = glm::min(covers[i].Max(), d);
    for (const Rect& rest :
         {Rect::Between(a, {d.x, b.y}), Rect::Between({a.x, c.y}, d),
          Rect::Between({a.x, b.y}, {b.x, c.y}), Rect::Between({c.x, b.y}, {d.x, c.y})}) {
      if (!rest.IsEmpty()) AddUncovered(PartOf(quad, *whole, rest), covers.subspan(i + 1), out);
    }
    return;
  }
  out.push_back(std::move(quad));
}

}  // namespace

void RemoveOverdraw(DrawList& list) {
  std::vector<Rect> covers;
  DrawList kept;
  kept.reserve(list.size());
  for (auto quad = list.rbegin(); quad != list.rend(); ++quad) {
    const Rect bounds = BoundsOf(*quad);
    const bool large = AreaOf(bounds) >= kSmallestCover, upright = large && UprightRect(*quad);
    if (upright && IsClear(*quad)) continue;
    const bool covering = upright && IsOpaque(*quad);
    AddUncovered(std::move(*quad), covers, kept);
    if (covering)
      covers.push_back(Rect::Between(glm::ceil(bounds.Min()), glm::floor(bounds.Max())));
  }
  list.assign(std::move_iterator(kept.rbegin()), std::move_iterator(kept.rend()));
}

}  // namespace patience
