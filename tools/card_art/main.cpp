// Draws the collection: every card face, card back and table background, as SVG files.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "picture.h"

namespace patience::art {
namespace {

void Write(const std::filesystem::path& assets, const Picture& picture) {
  const std::filesystem::path path = assets / "art" / (picture.name + ".svg");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path);
  file << picture.svg.Text();
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void WriteCollection(const std::filesystem::path& assets) {
  for (auto draw : {FacePictures, BackPictures, BackgroundPictures}) {
    for (const Picture& picture : draw()) Write(assets, picture);
  }
}

}  // namespace
}  // namespace patience::art

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: patience-card-art ASSETS_DIR\n");
    return 2;
  }
  try {
    patience::art::WriteCollection(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "patience-card-art: {}\n", error.what());
    return 1;
  }
  return 0;
}
