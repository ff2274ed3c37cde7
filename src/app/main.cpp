/*
 * Runs one windowed game until it quits, or prints the requested text instead; a standard
 * exception gives exit code 1.
 */
#include "app/windowed_game.h"

int main(int argc, char** argv) {
  using namespace patience;
  try {
    const auto options = HostOptions::Parse({argv + 1, argv + argc});
    if (options.printout) {
      fmt::print("{}\n", Trim(*options.printout));
    } else {
      WindowedGame(options).Run().RunUntilQuit();
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "patience: {}\n", error.what());
    return 1;
  }
}
