#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace patience {

/// The shipped text resources as lists of entries, and small files of lines in a folder.
struct FileMgr {
  /// The resource split at `separator`, without its first empty entry. Throws when it is missing.
  static std::vector<std::string> ReadResourcesFile(std::string_view path, char separator);

  /// The file's lines, or nothing when it cannot be opened.
  static std::optional<std::vector<std::string>> ReadFile(std::string_view path,
                                                          std::string_view name);
  /// Appends a line. Throws when the file cannot be written.
  static void WriteFile(std::string_view path, std::string_view name, std::string_view info);
  static void DeleteFile(std::string_view path, std::string_view name);

  /// Sorts a file whose lines are JSON arrays by their last elements, ascending.
  static void SortWinData(std::string_view path, std::string_view name);
  /// -1, 0 or 1. A line that is not an array ending in a number counts as 0.
  static int SortFunc(std::string_view a, std::string_view b);
};

}  // namespace patience
