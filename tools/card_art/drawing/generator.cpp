/*
 * Runs a drawing program from argument check to exit status: each set is drawn whole in memory,
 * then written picture by picture, and the first exception ends the run, leaving earlier files in
 * place.
 */
#include "drawing/generator.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace patience::art {
namespace {

void Write(const std::filesystem::path& assets, const Picture& picture) {
  const std::filesystem::path path = assets / "art" / (picture.name + ".svg");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path);
  file << picture.svg.Text();
  // Closing flushes the buffer, so a late failure such as a full disk shows in the state tested
  // next, as does a failed open.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int RunGenerator(std::string_view program, std::span<char*> arguments,
                 std::initializer_list<PictureSet> sets) {
  if (arguments.size() != 2 || arguments[1][0] == '-') {
    fmt::print(stderr, "usage: {} ASSETS_DIR\n", program);
    return 2;
  }
  try {
    for (PictureSet draw : sets) {
      for (const Picture& picture : draw()) Write(arguments[1], picture);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return 1;
  }
  return 0;
}

}  // namespace patience::art
