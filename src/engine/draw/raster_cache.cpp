/*
 * Keeps bitmaps by key and counts their bytes. A lookup stamps the bitmap with the current frame
 * number, and trimming at a frame's end drops those with the oldest stamps first.
 */
#include "engine/draw/raster_cache.h"

#include <algorithm>

namespace patience {

// `make` must not give null, since its result is dereferenced at once.
BitmapPtr RasterCache::Get(const std::string& key, const std::function<BitmapPtr()>& make) {
  auto found = m_bitmaps.find(key);
  if (found == m_bitmaps.end()) {
    found = m_bitmaps.emplace(key, make()).first;
    m_bytes += found->second->Bytes();
  }
  Touch(*found->second);
  return found->second;
}

BitmapPtr RasterCache::Find(const std::string& key) const {
  const auto found = m_bitmaps.find(key);
  if (found == m_bitmaps.end()) return nullptr;
  Touch(*found->second);
  return found->second;
}

void RasterCache::Trim() {
  if (m_bytes > m_limit) {
    std::vector<decltype(m_bitmaps)::iterator> unused;
    for (auto it = m_bitmaps.begin(); it != m_bitmaps.end(); ++it) {
      if (it->second->lastUse < m_frame) unused.push_back(it);
    }
    std::ranges::sort(unused, {}, [](auto it) { return it->second->lastUse; });
    // Going well below the limit spares the next frames this search.
    for (size_t i = 0; i < unused.size() && m_bytes > m_limit / 4 * 3; ++i) {
      // With a limit of 20 MiB, dropping starts above 20 and stops at 15, or earlier when no
      // candidates are left.
      m_bytes -= unused[i]->second->Bytes();
      m_bitmaps.erase(unused[i]);
    }
  }
  ++m_frame;
}

}  // namespace patience
