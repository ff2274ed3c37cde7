#include "engine/io/asset_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace patience {
namespace {

namespace fs = std::filesystem;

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

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace patience
