/*
 * Finds the assets folder and reads whole files from it. LoadText builds candidate paths and hands
 * each to ReadFile, which checks the name before ReadWholeFile opens anything. Failure comes back
 * as nothing rather than as an exception, so a miss at one path simply leads to the next.
 */
#include "engine/io/asset_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace patience {
namespace {

namespace fs = std::filesystem;

// Compares whole path components, so "a..b" passes while "art/../text" is refused although it
// would end up inside. An absolute name must fail because joining it to the root would discard the
// root.
bool StaysBelowRoot(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path AssetStore::DefaultRoot() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  const fs::path installed = program.parent_path().parent_path() / "share/patience/assets";
  // The error of read_symlink has to be tested first, since is_directory overwrites it.
  return !error && fs::is_directory(installed, error) ? installed : PATIENCE_SOURCE_ASSETS;
}

std::optional<std::string> AssetStore::ReadFile(std::string_view path) const {
  if (!StaysBelowRoot(path)) return std::nullopt;
  return ReadWholeFile(m_root / path);
}

std::optional<std::string> AssetStore::LoadText(std::string_view name) const {
  for (const char* folder : {"deals", "tables"}) {
    for (const char* ending : {"txt", "json"}) {
      if (auto text = ReadFile(fmt::format("{}/{}.{}", folder, name, ending))) return text;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
  // Opened without waiting, since a pipe would wait for a writer before its kind can be seen.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::optional<std::string> text;
  if (struct stat kind{}; fstat(file, &kind) == 0 && S_ISREG(kind.st_mode)) {
    text.emplace();
    char buffer[1 << 16];
    while (text && text->size() < maxBytes) {
      const ssize_t got = read(file, buffer, std::min(sizeof buffer, maxBytes - text->size()));
      if (got < 0 && errno == EINTR) continue;
      // A failed read discards what was gathered, so half a file is never answered as a whole one.
      if (got < 0) text.reset();
      if (got <= 0) break;
      text->append(buffer, got);
    }
  }
  close(file);
  return text;
}

}  // namespace patience
