/*
 * Loads shipped text resources as lists of entries and keeps small line files that grow by
 * appending. Folder and name are joined into a path, reads split the text into lines, and writes
 * go through one helper that throws on failure. Sorting reads the whole file, orders its lines by
 * the last number of their JSON arrays and swaps the result in by a rename.
 */
#include "data/storage/file_mgr.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/io/asset_store.h"
#include "engine/services.h"
#include "shell/utils.h"

namespace patience {
namespace {

std::string PathOf(std::string_view folder, std::string_view name) {
  return fmt::format("{}//{}", folder, name);
}

void WriteLines(const std::string& path, std::span<const std::string> lines,
                std::ios::openmode mode) {
  std::ofstream file(path, mode);
  for (const std::string& line : lines) file << line << '\n';
  // A failed open leaves the stream in a fail state just as a failed write does, and the flush
  // brings out buffered errors, so this one test covers both.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

int LastNumber(std::string_view line) {
  // The elements are a view into this value, so it must stay a named local while they are read.
  const JsonData array = JsonHelper::ToObject(line);
  const auto elements = JsonHelper::Elements(array);
  return elements.empty() ? 0 : JsonHelper::GetInt(elements.back(), std::nullopt);
}

}  // namespace

std::vector<std::string> FileMgr::ReadResourcesFile(std::string_view path, char separator) {
  const auto text = Assets().LoadText(path);
  if (!text) throw std::runtime_error(fmt::format("the resource {} is missing", path));
  auto entries = Split(*text, separator);
  if (const auto empty = std::ranges::find(entries, ""); empty != entries.end()) {
    entries.erase(empty);
  }
  return entries;
}

std::optional<std::vector<std::string>> FileMgr::ReadFile(std::string_view path,
                                                          std::string_view name) {
  const auto text = ReadWholeFile(PathOf(path, name));
  if (!text) {
    Utils::Log("Exception: cannot open " + PathOf(path, name));
    return std::nullopt;
  }
  auto lines = Split(ReplaceAll(*text, "\r\n", "\n"), '\n');
  // The newline that ends the last line leaves an empty piece after it. One such piece goes; other
  // blank lines stay.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

void FileMgr::WriteFile(std::string_view path, std::string_view name, std::string_view info) {
  WriteLines(PathOf(path, name), std::array{std::string(info)}, std::ios::app);
}

void FileMgr::DeleteFile(std::string_view path, std::string_view name) {
  std::filesystem::remove(PathOf(path, name));
}

void FileMgr::SortWinData(std::string_view path, std::string_view name) {
  auto lines = ReadFile(path, name);
  if (!lines) return;
  // Stable, so lines with equal numbers keep their order.
  std::ranges::stable_sort(*lines, [](const auto& a, const auto& b) { return SortFunc(a, b) < 0; });
  // The old file goes only once the new one is whole.
  const std::string file = PathOf(path, name);
  WriteLines(file + ".sorted", *lines, std::ios::trunc);
  std::filesystem::rename(file + ".sorted", file);
}

int FileMgr::SortFunc(std::string_view a, std::string_view b) {
  const int first = LastNumber(a);
  const int second = LastNumber(b);
  // Comparing cannot overflow as a subtraction could: 7 and 3 give 1 - 0 = 1, 3 and 7 give 0 - 1 =
  // -1.
  return (first > second) - (first < second);
}

}  // namespace patience
