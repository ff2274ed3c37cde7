/*
 * Draws a draw list in software, onto opaque black. Each quad goes to `Fill`, which visits the
 * pixel centres inside the quad's bounds and asks two `Triangle`s for the texture point and tint
 * there. It then samples the bitmap and blends the result over what earlier quads left, so the
 * list must run back to front.
 */
#include "engine/draw/draw_list.h"

namespace patience {
namespace {

// In this file a `Color` is premultiplied and its channels run to 255.
Color Unpack(std::uint32_t p) {
  return {float(p >> 16 & 255), float(p >> 8 & 255), float(p & 255), float(p >> 24)};
}

std::uint32_t Pack(Color c) {
  // The half makes the cut to whole numbers round to nearest, so 99.6 becomes 100.
  const auto byte = [](float v) { return std::uint32_t(std::clamp(v + 0.5f, 0.f, 255.f)); };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Color Sample(const Bitmap& bitmap, Vec2 uv) {
  // Texel centres lie at halves: the middle of a bitmap 4 wide is 2, less a half 1.5, an even mix
  // of columns 1 and 2. At the edges, `at` repeats the outermost texels.
  const Vec2 point = uv * Vec2(bitmap.width, bitmap.height) - 0.5f;
  const Vec2 cell = glm::floor(point);
  const auto at = [&](int dx, int dy) {
    const int x = std::clamp(int(cell.x) + dx, 0, bitmap.width - 1);
    const int y = std::clamp(int(cell.y) + dy, 0, bitmap.height - 1);
    return Unpack(bitmap.pixels[y * bitmap.width + x]);
  };
  const Vec2 t = point - cell;
  return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

/// Interpolates a triangle's corners at points inside it.
class Triangle {
 public:
  Triangle(const Vertex& a, const Vertex& b, const Vertex& c) : m_a(a), m_b(b), m_c(c) {
    const Affine span{b.position - a.position, c.position - a.position, a.position};
    m_flat = span.Determinant() == 0;
    m_toWeights = span.Inverse();
  }

  bool At(Vec2 point, Vec2& uv, Color& tint) const {
    // Rounding could drop centres on the diagonal from both triangles. `Fill` asks the second only
    // when the first declines, so the overlap never blends a pixel twice.
    constexpr float kSeam = 1e-5f;
    const Vec2 w = m_toWeights(point);
    if (m_flat || w.x < -kSeam || w.y < -kSeam || w.x + w.y > 1 + kSeam) return false;
    uv = m_a.uv + (m_b.uv - m_a.uv) * w.x + (m_c.uv - m_a.uv) * w.y;
    tint = m_a.color + (m_b.color - m_a.color) * w.x + (m_c.color - m_a.color) * w.y;
    return true;
  }

 private:
  // References into the quad's corners, which must outlive the triangle.
  const Vertex &m_a, &m_b, &m_c;
  Affine m_toWeights;
  bool m_flat;
};

void Fill(Bitmap& target, const Quad& quad) {
  const auto& v = quad.corners;
  Vec2 min = v[0].position, max = min;
  for (const Vertex& corner : v) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  const Rect area = Rect::Between(min, max).Intersection(quad.clip).Intersection(
      {0, 0, float(target.width), float(target.height)});
  const Triangle first(v[0], v[1], v[2]), second(v[0], v[2], v[3]);
  // Rounding keeps the pixels whose centres lie inside: 2.4 to 5.6 gives columns 2 to 5.
  const glm::ivec2 from = glm::round(area.Min()), to = glm::round(area.Max());
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Vec2 center(x + 0.5f, y + 0.5f);
      Vec2 uv;
      Color tint;
      if (!first.At(center, uv, tint) && !second.At(center, uv, tint)) continue;
      // The tint's alpha scales all four channels, as premultiplied colour needs: an opaque white
      // texel at alpha 0.5 gives 127.5 in each.
      const Color source = Sample(*quad.bitmap, uv) * tint.WithAlpha(1) * tint.a;
      std::uint32_t& pixel = target.pixels[y * target.width + x];
      pixel = Pack(source + Unpack(pixel) * (1 - source.a / 255));
    }
  }
}

}  // namespace

Bitmap RenderToBitmap(const DrawList& list, int width, int height) {
  Bitmap target(width, height);
  std::ranges::fill(target.pixels, 0xFF000000);
  for (const Quad& quad : list) Fill(target, quad);
  return target;
}

}  // namespace patience
