#pragma once

#include "engine/draw/graphic.h"

namespace patience {

/// Draws a sprite over its node's rectangle, or plain colour when `solid`. With no sprite it
/// draws nothing. A sprite with a border is sliced: its corners keep their size.
class Image final : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  /// Which part of it `fillAmount` leaves; `Radial` runs clockwise from the top.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

  explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(shown) { color = tint; }

  Sprite sprite;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;
  bool solid = false;
  bool grey = false;
  /// For a thin solid line: it is drawn on whole pixels, as thick as it rounds to and at least
  /// one, so that the rules of a list look alike at any scale.
  bool onWholePixels = false;

  void SetNativeSize() { node().SetSize(sprite.Size()); }

 private:
  void Paint(Painter& painter) override;
  void Foresee(Painter& painter) override;
  void PaintSliced(Painter& painter, const Sprite& shown, const Rect& rect);
  void PaintRadial(Painter& painter, const BitmapPtr& bitmap, const Rect& rect) const;
  std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Image>(*this); }

  RasterSlot m_raster;
};

}  // namespace patience
