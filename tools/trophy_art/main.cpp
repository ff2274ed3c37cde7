// Draws the level trophies and their bases, as SVG files.

#include "drawing/generator.h"
#include "trophies.h"

int main(int argc, char** argv) {
  using namespace patience::art;
  return RunGenerator("patience-trophy-art", {argv, argv + argc},
                      {TrophyPictures, TrophyBasePictures});
}
