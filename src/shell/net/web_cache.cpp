/*
 * Keeps a download in a file whose name is computed from its address, so there is no index to load
 * or save. File errors are ignored: without a usable folder, addresses simply look uncached.
 */
#include "shell/net/web_cache.h"

#include <fstream>

#include "engine/services.h"

namespace patience {
namespace {

RunStatic<WebCache> shareInstance;

std::u16string Utf16Units(std::string_view text) {
  constexpr char32_t kFirstPair = 0x10000;
  std::u16string units;
  for (const char32_t code : Utf8Decode(text)) {
    if (code < kFirstPair) {
      units += static_cast<char16_t>(code);
    } else {
      // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, as the low ten bits
      // of 0x10000 are clear.
      units += static_cast<char16_t>(0xD800 + ((code - kFirstPair) >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  return units;
}

}  // namespace

WebCache& WebCache::ShareInstance() { return *shareInstance; }

std::int32_t WebCache::Hash(std::string_view url) {
  std::array<std::uint32_t, 2> lanes{5381, 5381};
  const std::u16string units = Utf16Units(url);
  // Even and odd units feed separate lanes, which wrap at 32 bits, and the string's closing zero
  // ends the loop. For "a" the even lane becomes 177573 ^ 97 = 177604 and the odd one stays 5381.
  for (std::size_t i = 0; units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
  return static_cast<std::int32_t>(lanes[0] + lanes[1] * 0x5D588B65);
}

// GetFilePath appends the name directly, so the trailing slash is needed.
WebCache::WebCache() : path(std::filesystem::absolute(Application::DataFolder() / "WebCache/")) {
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
}

std::string WebCache::GetFilePath(std::string_view url) const {
  return path + std::to_string(Hash(url));
}

std::string WebCache::GetFileURL(std::string_view url) const {
  return "file://" + GetFilePath(url);
}

bool WebCache::IsCached(std::string_view url) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(GetFilePath(url), ignored);
}

void WebCache::RemoveCached(std::string_view url) const {
  std::error_code ignored;
  std::filesystem::remove(GetFilePath(url), ignored);
}

void WebCache::CacheBytes(std::string_view url, std::string_view bytes) const {
  std::ofstream file(GetFilePath(url), std::ios::binary);
  // Flushing brings out write errors here; a file cut short would otherwise pass IsCached later.
  if (!(file << bytes).flush()) RemoveCached(url);
}

}  // namespace patience
