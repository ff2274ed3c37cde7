/*
 * Composes bitmaps in memory and measures where they are opaque. `DrawOver` and `WithShadow` blend
 * premultiplied pixels whose alpha is the top byte. `OpaqueInsets` looks for one centred opaque
 * rectangle by repeated calls to `OpaqueWithin`. `OpaqueRuns` instead records a run for each row,
 * which `WithinRuns` later checks rectangles against without touching the pixels. The functions
 * share no state.
 */
#include "engine/draw/flatten.h"

namespace patience {
namespace {

bool OpaqueWithin(const Bitmap& bitmap, glm::ivec2 inset) {
  for (int y = inset.y; y < bitmap.height - inset.y; ++y) {
    const std::uint32_t* row = &bitmap.pixels[y * bitmap.width];
    for (int x = inset.x; x < bitmap.width - inset.x; ++x) {
      if (row[x] >> 24 != 255) return false;
    }
  }
  return true;
}

}  // namespace

// The pixels are premultiplied, as a quad's are when the window blends them.
void DrawOver(Bitmap& target, const Bitmap& layer, glm::ivec2 at, Color tint) {
  const float alpha = Clamp01(tint.a);
  // In the order of the bytes from the lowest up, so that `channel` indexes both this and the
  // shift.
  const float scale[] = {Clamp01(tint.b) * alpha, Clamp01(tint.g) * alpha, Clamp01(tint.r) * alpha,
                         alpha};
  // With `at.x` of -3, drawing starts at column 0 of the target and reads column 3 of the layer.
  // Without overlap the loops do not run.
  const glm::ivec2 from = glm::max(at, 0);
  const glm::ivec2 to =
      glm::min(at + glm::ivec2(layer.width, layer.height), glm::ivec2(target.width, target.height));
  for (int y = from.y; y < to.y; ++y) {
    const std::uint32_t* source = &layer.pixels[(y - at.y) * layer.width];
    std::uint32_t* row = &target.pixels[y * target.width];
    for (int x = from.x; x < to.x; ++x) {
      const std::uint32_t s = source[x - at.x];
      if (s >> 24 == 0) continue;
      // The share of the target that is hidden: a pixel of alpha 128 under a tint of alpha 0.5
      // hides about a quarter.
      const float cover = (s >> 24) * alpha / 255;
      std::uint32_t out = 0;
      for (int channel = 0; channel < 4; ++channel) {
        const int shift = 8 * channel;
        const float value =
            (s >> shift & 255) * scale[channel] + (row[x] >> shift & 255) * (1 - cover);
        out |= std::uint32_t(std::clamp(value + 0.5f, 0.f, 255.f)) << shift;
      }
      row[x] = out;
    }
  }
}

Shadowed WithShadow(const Bitmap& picture, const Bitmap& caster, Vec2 shift, float alpha) {
  // Room is added only on the side the shadow moves towards, in whole pixels: a shift of (2.5, -1)
  // adds 3 columns on the right and 1 row on top.
  const glm::ivec2 before(glm::ceil(glm::max(-shift, 0.f))), after(glm::ceil(glm::max(shift, 0.f)));
  const glm::ivec2 size = glm::ivec2(picture.width, picture.height) + before + after;
  Shadowed out{Bitmap(size.x, size.y), before};
  // Each pixel of the shadow blends the four pixels of the caster nearest to where it comes from.
  const Vec2 from = -(Vec2(before) + shift);
  // Floor, not truncation, keeps `part` from 0 up to 1 for negative offsets. A shift of 2.5 to the
  // right gives -3 and 0.5, so column 3 mixes the caster's columns 0 and 1 evenly.
  const glm::ivec2 whole = glm::floor(from);
  const Vec2 part = from - Vec2(whole);
  const auto coverAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= caster.width || y >= caster.height) return 0.f;
    return float(caster.pixels[y * caster.width + x] >> 24);
  };
  const auto pictureAt = [&](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
    return picture.pixels[y * picture.width + x];
  };
  for (int y = 0; y < size.y; ++y) {
    std::uint32_t* row = &out.bitmap.pixels[y * size.x];
    for (int x = 0; x < size.x; ++x) {
      // The pixels are premultiplied, and the shadow black: over it, the picture keeps its colour.
      const std::uint32_t over = pictureAt(x - before.x, y - before.y), overAlpha = over >> 24;
      if (overAlpha == 255) {
        row[x] = over;
        continue;
      }
      const int sx = x + whole.x, sy = y + whole.y;
      const float cover = Lerp(Lerp(coverAt(sx, sy), coverAt(sx + 1, sy), part.x),
                               Lerp(coverAt(sx, sy + 1), coverAt(sx + 1, sy + 1), part.x), part.y);
      // The shadow shows only through what the picture leaves open. Picture alpha 128 over a full
      // caster at alpha 0.5 adds 63.5, giving 192 once rounded. The sum cannot pass 255, so the
      // shift below loses nothing.
      const float under = std::clamp(cover * alpha, 0.f, 255.f) * float(255 - overAlpha) / 255;
      row[x] = std::uint32_t(float(overAlpha) + under + 0.5f) << 24 | (over & 0xffffff);
    }
  }
  return out;
}

glm::ivec2 OpaqueInsets(const Bitmap& bitmap) {
  // A rectangle within an opaque one is opaque too, so the least inset is found by halving.
  const auto inset = [&](int steps) {
    return glm::ivec2(steps * bitmap.width / 256, steps * bitmap.height / 256);
  };
  constexpr int kMiddle = 128;  // in 256ths of each side
  // `none` is taken to fail and `all` to pass; neither starting value is itself tested. The
  // largest step tried, 127, still leaves at least one pixel to inspect, so an empty rectangle
  // never counts as opaque.
  int none = -1, all = kMiddle;
  while (all - none > 1) {
    const int middle = (none + all) / 2;
    (OpaqueWithin(bitmap, inset(middle)) ? all : none) = middle;
  }
  // `all` still at `kMiddle` means that no tried inset passed. Half the size, rounded up, then
  // leaves nothing between the sides: a width of 5 gives 3.
  return all < kMiddle ? inset(all) : glm::ivec2(bitmap.width + 1, bitmap.height + 1) / 2;
}

std::vector<glm::ivec2> OpaqueRuns(const Bitmap& bitmap) {
  std::vector<glm::ivec2> runs(bitmap.height, glm::ivec2(0, 0));
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = &bitmap.pixels[y * bitmap.width];
    for (int x = 0; x < bitmap.width;) {
      if (row[x] >> 24 != 255) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < bitmap.width && row[x] >> 24 == 255) ++x;
      // Of equally wide runs the leftmost stays.
      if (x - start > runs[y].y - runs[y].x) runs[y] = {start, x};
    }
  }
  return runs;
}

bool WithinRuns(const std::vector<glm::ivec2>& runs, glm::ivec2 min, glm::ivec2 max) {
  if (min.y < 0 || max.y > int(runs.size()) || min.x >= max.x || min.y >= max.y) return false;
  for (int y = min.y; y < max.y; ++y) {
    // One run stands for the whole row, so opaque pixels in a narrower run of it also give false.
    // Columns outside the bitmap fail here without a check of their own, since no run reaches past
    // the sides.
    if (runs[y].x > min.x || runs[y].y < max.x) return false;
  }
  return true;
}

}  // namespace patience
