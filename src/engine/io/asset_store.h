#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace patience {

/// The read-only files shipped with the game. A name never leads out of the assets folder.
class AssetStore {
 public:
  explicit AssetStore(std::filesystem::path root) : m_root(std::move(root)) {}

  /// The installed assets beside the running program, else those of the source tree.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return m_root; }

  /// The bytes of a file given by its path below the root, such as "art/icons/undo.svg".
  std::optional<std::string> ReadFile(std::string_view path) const;

  /// A text resource by name, without folder and ending: looked for in deals/ and tables/, as
  /// .txt and .json. A bundle is a subfolder, so "datas/GuideDeals" is an asset of "datas".
  std::optional<std::string> LoadText(std::string_view name) const;

 private:
  std::filesystem::path m_root;
};

/// A whole file, or nothing when it cannot be read or is no regular file (a pipe or a device may
/// never end, or never answer). Past `maxBytes`, only so many are read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = SIZE_MAX);

}  // namespace patience
