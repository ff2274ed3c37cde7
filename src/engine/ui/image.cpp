/*
 * Paints a node's sprite, or a white pixel for a solid image, by turning fit, fill and border into
 * rectangles and texture coordinates. Paint picks one route: nine pieces for a bordered sprite, a
 * plain sprite draw when nothing is cut off, a fan of triangles for a radial fill, and otherwise a
 * cropped bitmap. What is out of view goes to Foresee instead, with the same raster slot.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"

namespace patience {
namespace {

const Sprite& WhitePixel() {
  static const Sprite pixel = [] {
    auto bitmap = std::make_shared<Bitmap>(1, 1);
    bitmap->pixels[0] = 0xFFFFFFFF;
    return Sprite::FromBitmap(std::move(bitmap));
  }();
  return pixel;
}

Rect Fitted(const Rect& box, Vec2 natural, Image::Fit fit) {
  if (fit == Image::Fit::Stretch || natural.x <= 0 || natural.y <= 0) return box;
  // For a 50 by 50 sprite in a 200 by 100 box the ratios are 4 and 2: Contain takes 2 and gives
  // 100 by 100, Cover takes 4 and gives 200 by 200, past the box.
  const Vec2 ratio = box.Size() / natural;
  const float scale =
      fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(box.Center(), natural * scale);
}

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
  const bool horizontal = fill == Image::Fill::FromLeft || fill == Image::Fill::FromRight;
  // Shrinking keeps the lower left corner, so these two fills move it first: a quarter of a width
  // of 100 starts at 75.
  if (fill == Image::Fill::FromRight) rect.x += rect.width * (1 - amount);
  if (fill == Image::Fill::FromTop) rect.y += rect.height * (1 - amount);
  (horizontal ? rect.width : rect.height) *= amount;
  return rect;
}

/// A rectangle of node space moved to whole screen pixels: each edge to the nearest, and the thin
/// side to a whole number of pixels, at least one.
Rect OnWholePixels(const Rect& rect, const Affine& toScreen) {
  const Rect screen = toScreen.Bounds(rect);
  Vec2 min = glm::round(screen.Min()), max = glm::round(screen.Max());
  const int thin = screen.width < screen.height ? 0 : 1;
  // Rounding both edges alone would let the thickness vary with position: a line from 10.3 to 11.7
  // would become 2 pixels thick, yet its 1.4 rounds to 1 here.
  max[thin] = min[thin] + std::max(1.f, std::round(screen.Size()[thin]));
  return toScreen.Inverse().Bounds(Rect::Between(min, max));
}

}  // namespace

void Image::Paint(Painter& painter) {
  const Sprite& shown = solid ? WhitePixel() : sprite;
  const Rect box = onWholePixels ? OnWholePixels(painter.State().rect, painter.State().toScreen)
                                 : painter.State().rect;
  if (!shown || color.a <= 0 || fillAmount <= 0) return;
  if (!painter.IsVisible(box)) return Foresee(painter);
  const bool sliced = shown.Border() != Insets{};
  const Rect whole = sliced ? box : Fitted(box, shown.Size(), fit);
  const float amount = Clamp01(fillAmount);
  if (sliced) return PaintSliced(painter, shown, FilledPart(box, fill, amount));

  // Cover can reach past the box, so even a full image must take the cropping path below.
  if (amount == 1 && fit != Fit::Cover)
    return painter.DrawSprite(m_raster, shown, whole, color, grey);
  const BitmapPtr bitmap = painter.Art(m_raster, shown, whole.Size(), grey);
  if (amount < 1 && fill == Fill::Radial) return PaintRadial(painter, bitmap, whole);
  const Rect part = FilledPart(whole.Intersection(box), fill, amount);
  // A 200 by 200 cover in a 200 by 100 box keeps the texture from 0.25 to 0.75 of its height.
  painter.Draw(bitmap, part, color,
               Rect::Between((part.Min() - whole.Min()) / whole.Size(),
                             (part.Max() - whole.Min()) / whole.Size()));
}

void Image::Foresee(Painter& painter) {
  const Sprite& shown = solid ? WhitePixel() : sprite;
  if (!shown || color.a <= 0 || fillAmount <= 0 || shown.Border() != Insets{}) return;
  painter.Foresee(m_raster, shown, Fitted(painter.State().rect, shown.Size(), fit), grey);
}

void Image::PaintSliced(Painter& painter, const Sprite& shown, const Rect& rect) {
  const Vec2 natural = shown.Size();
  const BitmapPtr bitmap = painter.Art(m_raster, shown, natural, grey);
  const Insets border = shown.Border();
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // Corners that do not fit shrink together, so a short pill stays round.
  const Vec2 room = rect.Size() / glm::max(low + high, 1.f);
  // Borders of 20 above and below in a height of 30 give 0.75, so both become 15 and just meet.
  const float shrink = std::min({room.x, room.y, 1.f});
  const Vec2 cuts[] = {rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink,
                       rect.Max()};
  const Vec2 uvs[] = {{0, 0}, low / natural, 1.f - high / natural, {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.Draw(bitmap, Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                   color, Rect::Between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
    }
  }
}

void Image::PaintRadial(Painter& painter, const BitmapPtr& bitmap, const Rect& rect) const {
  constexpr float kEighth = 1.f / 8;  // each eighth of the square is one triangle
  const auto uvAt = [](float turn) {
    const Vec2 ray(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the longer side pushes the ray onto the square's edge: an eighth of a turn lands
    // on the corner (1, 1).
    return ray / std::max(std::abs(ray.x), std::abs(ray.y)) / 2.f + 0.5f;
  };
  const auto pointAt = [&](Vec2 uv) { return rect.Min() + uv * rect.Size(); };
  for (float turn = 0; turn < fillAmount; turn += kEighth) {
    const Vec2 hub(0.5f), from = uvAt(turn), to = uvAt(std::min(turn + kEighth, fillAmount));
    // Repeating the last point folds the four-cornered shape into a triangle.
    painter.Draw(bitmap, {pointAt(hub), pointAt(from), pointAt(to), pointAt(to)},
                 {hub, from, to, to}, color);
  }
}

}  // namespace patience
