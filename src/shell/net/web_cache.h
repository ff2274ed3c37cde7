#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace patience {

/// Downloaded files in the data folder. Each is named by the hash of its address, so nothing in an
/// address can lead out of the cache's folder.
class WebCache {
 public:
  static WebCache& ShareInstance();
  /// Over the address's UTF-16 units. Cached files are found again only while it stays the same.
  static std::int32_t Hash(std::string_view url);

  WebCache();

  std::string GetFilePath(std::string_view url) const;
  std::string GetFileURL(std::string_view url) const;
  bool IsCached(std::string_view url) const;
  void RemoveCached(std::string_view url) const;
  /// Bytes that cannot be written whole are not cached.
  void CacheBytes(std::string_view url, std::string_view bytes) const;

  const std::string path;  // ends in "/"
};

}  // namespace patience
