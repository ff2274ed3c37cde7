#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace patience {

/// Pixels as 0xAARRGGBB with premultiplied alpha, top row first.
struct Bitmap {
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  mutable long lastUse = 0;  // for the cache that holds it

  size_t Bytes() const { return pixels.size() * sizeof pixels[0]; }
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace patience
