#pragma once

#include "engine/draw/rasteriser.h"

namespace patience {

/// Pictures through librsvg and texts through Pango, both on Cairo.
class CairoRasteriser final : public Rasteriser {
 public:
  Bitmap DrawSvg(std::string_view svg, int width, int height) override;
  TextMetrics Measure(const TextSpec& spec) override;
  Bitmap DrawText(const TextSpec& spec, float scale) override;
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::string Encode(const Bitmap& bitmap, ImageFormat format) override;
};

}  // namespace patience
