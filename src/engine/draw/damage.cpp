#include "engine/draw/damage.h"

#include <algorithm>
#include <bit>

namespace patience {
namespace {

/// How many quads at the back of `after` are those at the back of `before`.
size_t StillAtTheBack(const DrawList& before, const DrawList& after) {
  return std::ranges::mismatch(before, after).in2 - after.begin();
}

size_t HashOf(const Quad& quad) {
  size_t hash = std::hash<const Bitmap*>()(quad.bitmap.get());
  // The bits themselves, as hashing each float's bytes costs more than all the rest of a frame's
  // matching. Both zeros compare equal, so they hash alike. Two corners and a tint tell nearly any
  // two quads apart; the few that share them are told apart by comparing them whole.
  const auto mix = [&](float value) {
    hash = hash * 1000003 ^ (value == 0 ? 0 : std::bit_cast<uint32_t>(value));
  };
  const Vertex &a = quad.corners[0], &c = quad.corners[2];
  for (const float value : {a.position.x, a.position.y, c.position.x, c.position.y, a.uv.x, c.uv.y,
                            a.color.r, a.color.a, quad.clip.x, quad.clip.width}) {
    mix(value);
  }
  return hash;
}

float PixelsWithin(const Rect& rect, const Rect& area) {
  const Rect part = rect.Intersection(area);
  return part.IsEmpty() ? 0 : part.width * part.height;
}

/// Grows to hold rectangles; starts empty.
class Extent {
 public:
  void Add(const Rect& rect) {
    if (rect.IsEmpty()) return;
    m_rect = m_rect.IsEmpty() ? rect
                              : Rect::Between(glm::min(m_rect.Min(), rect.Min()),
                                              glm::max(m_rect.Max(), rect.Max()));
  }
  Rect Pixels() const {
    return m_rect.IsEmpty() ? Rect{}
                            : Rect::Between(glm::floor(m_rect.Min()), glm::ceil(m_rect.Max()));
  }

 private:
  Rect m_rect;
};

}  // namespace

Rect BoundsOf(const Quad& quad) {
  Vec2 min = quad.corners[0].position, max = min;
  for (const Vertex& corner : quad.corners) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  return Rect::Between(min, max).Intersection(quad.clip);
}

float CoverOf(std::span<const Quad> list, const Rect& area) {
  float pixels = 0;
  for (const Quad& quad : list) pixels += PixelsWithin(BoundsOf(quad), area);
  return pixels;
}

float CoverOf(std::span<const Rect> bounds, const Rect& area) {
  float pixels = 0;
  for (const Rect& rect : bounds) pixels += PixelsWithin(rect, area);
  return pixels;
}

// A pixel looks the same when the quads over it are the same, in the same order. So each quad of
// `after` is matched with an equal one of `before`, in order; what stays unmatched is damage.
Rect Damage(const DrawList& before, const DrawList& after,
            const std::function<bool(const Rect&)>& enough) {
  // By hash, then by index in `before`: the first candidate that fits is the earliest.
  std::vector<std::pair<size_t, size_t>> byHash;
  byHash.reserve(before.size());
  for (size_t i = 0; i < before.size(); ++i) byHash.emplace_back(HashOf(before[i]), i);
  std::ranges::sort(byHash);
  std::vector<bool> matched(before.size(), false);

  Extent damage;
  // The question may cost a walk over the list, so it is asked each time the quads that added to
  // the damage have doubled.
  size_t added = 0;
  const auto add = [&](const Rect& bounds) {
    damage.Add(bounds);
    ++added;
    return enough && std::has_single_bit(added) && !damage.Pixels().IsEmpty() &&
           enough(damage.Pixels());
  };
  std::optional<size_t> last;  // the match of the last quad that kept its place
  for (const Quad& quad : after) {
    const auto candidates =
        std::ranges::equal_range(byHash, HashOf(quad), {}, &std::pair<size_t, size_t>::first);
    const auto match = std::ranges::find_if(candidates, [&](const auto& candidate) {
      const size_t index = candidate.second;
      return !matched[index] && (!last || index > *last) && before[index] == quad;
    });
    if (match == candidates.end()) {
      if (add(BoundsOf(quad))) return damage.Pixels();
      continue;
    }
    last = match->second;
    matched[match->second] = true;
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (!matched[i] && add(BoundsOf(before[i]))) break;
  }
  return damage.Pixels();
}

size_t StillBack(const DrawList& before, const DrawList& after, const Rect& area, float layers) {
  const size_t still = StillAtTheBack(before, after);
  const float cover = CoverOf(std::span(after).first(still), area);
  return cover > layers * area.width * area.height ? still : 0;
}

float StillBeyond(size_t kept, const DrawList& before, const DrawList& after, const Rect& area) {
  const size_t still = StillAtTheBack(before, after);
  return still > kept ? CoverOf(std::span(after).subspan(kept, still - kept), area) : 0;
}

}  // namespace patience
