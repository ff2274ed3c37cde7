#pragma once

#include <vector>

#include "drawing/generator.h"

namespace patience::art {

// The 52 level trophies: thirteen figures in each of four ranks, grander as they rise.
std::vector<Picture> TrophyPictures();

// What a trophy stands on once the trophies start to repeat: four shapes in seven tiers.
std::vector<Picture> TrophyBasePictures();

}  // namespace patience::art
