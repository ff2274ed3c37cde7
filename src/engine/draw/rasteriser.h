#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

namespace patience {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular = 450, Medium = 600, Bold = 750 };

/// A text ready to be set. Lengths are in canvas units.
struct TextSpec {
  /// UTF-8. With `rich`, it may hold <color=#rrggbb>, <size=n> and <b> spans, and inline icons:
  /// "#coin#" is the sprite "items/coin".
  std::string text;
  bool rich = true;
  float size = 26;
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Center;
  float wrapWidth = 0;  // 0: lines end only at line breaks
  Color color = kWhite;
  Color outline = kClear;
  bool shadow = false;
  std::string language;

  /// The room that outline and shadow may take on each side of the text.
  float Margin() const { return std::ceil(size / 5); }
  bool operator==(const TextSpec&) const = default;
};

struct TextMetrics {
  Vec2 size{0, 0};
  bool missingGlyph = false;
};

enum class ImageFormat { Png, Jpeg };

/// Turns pictures and texts into pixels.
class Rasteriser {
 public:
  virtual ~Rasteriser() = default;

  /// Stretched to exactly that size; transparent when the text is not SVG.
  virtual Bitmap DrawSvg(std::string_view svg, int width, int height) = 0;
  virtual TextMetrics Measure(const TextSpec& spec) = 0;
  /// The measured box with its margin around it, at `scale` pixels to the unit.
  virtual Bitmap DrawText(const TextSpec& spec, float scale) = 0;
  /// PNG or JPEG.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  virtual std::string Encode(const Bitmap& bitmap, ImageFormat format) = 0;
};

/// The running engine's rasteriser.
Rasteriser& Raster();

}  // namespace patience
