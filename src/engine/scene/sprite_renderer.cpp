/*
 * Draws one sprite centred on its node's origin, or only foresees it with the same rectangle when
 * that is out of view.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace patience {

Rect SpriteRenderer::Bounds() const {
  // Turning the node widens the result: a unit square at 45 degrees gives about 1.41 by 1.41.
  return node().LocalToWorld().Bounds(Rect::Around({0, 0}, DrawnSize()));
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  // Without a layer of its own it keeps the painter's current one.
  painter.SetOrder({sortingLayer.value_or(painter.State().order.layer), sortingOrder});
  const Rect rect = Rect::Around({0, 0}, DrawnSize());
  if (!painter.IsVisible(rect)) return Foresee(painter);
  painter.DrawSprite(m_raster, sprite, rect, color, grey);
}

void SpriteRenderer::Foresee(Painter& painter) {
  if (sprite && color.a > 0) {
    painter.Foresee(m_raster, sprite, Rect::Around({0, 0}, DrawnSize()), grey);
  }
}

std::unique_ptr<Component> SpriteRenderer::Duplicate() const {
  return std::make_unique<SpriteRenderer>(*this);
}

}  // namespace patience
