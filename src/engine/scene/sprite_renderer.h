#pragma once

#include <optional>

#include "engine/draw/graphic.h"

namespace patience {

/// Draws a sprite centred on its node, at a sorting order of its own.
class SpriteRenderer final : public Graphic {
 public:
  /// A sprite of the world is this many of its natural units to one world unit.
  static constexpr float kPixelsPerUnit = 100;

  explicit SpriteRenderer(Sprite shown = {}, int order = 0) : sprite(shown), sortingOrder(order) {}

  Sprite sprite;
  int sortingOrder;
  /// Unset: the layer of the canvas above it, or the default layer.
  std::optional<SortingLayer> sortingLayer;
  /// Natural units of the sprite to one unit of the node. Use 1 below a canvas.
  float pixelsPerUnit = kPixelsPerUnit;
  /// Set to stretch any sprite to this size, in the node's units.
  std::optional<Vec2> size;
  bool grey = false;

  Vec2 DrawnSize() const { return size ? *size : sprite.Size() / pixelsPerUnit; }
  /// The upright rectangle around it, in the world.
  Rect Bounds() const;

 private:
  void Paint(Painter& painter) override;
  void Foresee(Painter& painter) override;
  std::unique_ptr<Component> Duplicate() const override;

  RasterSlot m_raster;
};

}  // namespace patience
