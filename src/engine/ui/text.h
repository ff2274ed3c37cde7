#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/rasteriser.h"

namespace patience {

/// Sets a text in its node's rectangle. It wraps at the rectangle's width and, when it still does
/// not fit, shrinks. See `TextSpec` for the markup.
class Text final : public Graphic {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };

  /// How far a text may shrink, as a share of its size.
  static constexpr float kSmallestShare = 0.55f;

  std::string text;
  float fontSize = 26;
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool shrink = true;
  /// The node takes the text's height, in place of the text shrinking to the node's.
  bool fitHeight = false;
  /// Off for what the player typed.
  bool rich = true;
  bool shadow = false;
  Color outline = kClear;
  /// The terms of the labels that one control shows side by side, this one's among them. It is
  /// drawn no larger than the largest size at which each of them fits a box like its own in every
  /// language, so that a control's labels look alike and keep their size from one language to the
  /// next. The sizes are measured once in a run.
  std::shared_ptr<const std::vector<std::string>> sharedTerms;

  /// The size that the text takes at its full font size, on as few lines as it has breaks.
  Vec2 PreferredSize() const;
  /// The size that it takes as it is set in its rectangle.
  Vec2 FittedSize() const { return Fit(node().Size()).metrics.size; }
  bool Overflows() const;
  /// The font size at which it is drawn in its rectangle.
  float DrawnSize() const { return Fit(node().Size()).fitted.size; }
  /// Where its letters lie when it is drawn in `box`, a rectangle of its node's space.
  Rect Lettering(const Rect& box) const;
  bool HasMissingGlyph() const { return Fit(node().Size()).metrics.missingGlyph; }

 private:
  struct Setting {
    TextSpec asked;
    Vec2 box;
    TextSpec fitted;
    TextMetrics metrics;
  };

  TextSpec Spec(float wrapWidth) const;
  const Setting& Fit(Vec2 box) const;
  void OnLayout() override;
  void Paint(Painter& painter) override;
  std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Text>(*this); }

  mutable std::optional<Setting> m_setting;
  mutable RasterSlot m_raster;
};

}  // namespace patience
