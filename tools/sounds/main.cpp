// Synthesises the game's sounds into ASSETS_DIR/sounds/.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sounds/catalogue.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: patience-sounds ASSETS_DIR\n";
    return 2;
  }
  const auto folder = std::filesystem::path(argv[1]) / "sounds";
  // Creating the folder may fail quietly here, because the first file written into it then fails
  // and gives the message.
  std::error_code reported_by_the_first_write;
  std::filesystem::create_directories(folder, reported_by_the_first_write);

  for (const auto& [name, waveform] : patience::sounds::ComposeSounds()) {
    const auto path = folder / (name + ".wav");
    // Without the flush, an error in writing the last buffered bytes would show only in the
    // destructor, too late for this test.
    if (!(std::ofstream(path, std::ios::binary) << waveform.ToWav() << std::flush)) {
      std::cerr << "patience-sounds: cannot write " << path << '\n';
      return 1;
    }
  }
}
