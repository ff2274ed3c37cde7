// Draws the collection: every card face, card back and table background, as SVG files.

#include "picture.h"

int main(int argc, char** argv) {
  using namespace patience::art;
  return RunGenerator("patience-card-art", {argv, argv + argc},
                      {FacePictures, BackPictures, BackgroundPictures});
}
