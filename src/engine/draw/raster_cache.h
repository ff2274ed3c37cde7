#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/draw/bitmap.h"

namespace patience {

/// Rasterised art and text, within a byte limit: beyond it the longest unused are dropped.
class RasterCache {
 public:
  explicit RasterCache(size_t byteLimit) : m_limit(byteLimit) {}

  /// The bitmap kept under `key`, or else the one that `make` gives, kept from now on.
  BitmapPtr Get(const std::string& key, const std::function<BitmapPtr()>& make);
  /// The bitmap kept under `key`, or null.
  BitmapPtr Find(const std::string& key) const;
  /// Notes that a bitmap obtained earlier is used in this frame.
  void Touch(const Bitmap& bitmap) const { bitmap.lastUse = m_frame; }
  /// Ends a frame. What that frame used is kept, even beyond the limit.
  void Trim();
  size_t Bytes() const { return m_bytes; }

 private:
  std::unordered_map<std::string, BitmapPtr> m_bitmaps;
  size_t m_limit;
  size_t m_bytes = 0;
  long m_frame = 1;
};

}  // namespace patience
