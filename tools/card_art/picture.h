/*
 * Declares the three picture lists that main passes to RunGenerator as functions.
 */
#pragma once

#include <vector>

#include "drawing/generator.h"

namespace patience::art {

std::vector<Picture> FacePictures();
std::vector<Picture> BackPictures();
std::vector<Picture> BackgroundPictures();

}  // namespace patience::art
