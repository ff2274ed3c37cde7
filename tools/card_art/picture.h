#pragma once

#include <string>
#include <vector>

#include "drawing/svg.h"

namespace patience::art {

// A finished picture and its sprite name, such as "faces/3/rank_12".
struct Picture {
  std::string name;
  Svg svg;
};

std::vector<Picture> FacePictures();
std::vector<Picture> BackPictures();
std::vector<Picture> BackgroundPictures();

}  // namespace patience::art
