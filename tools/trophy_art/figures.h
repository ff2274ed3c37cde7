#pragma once

#include <span>

#include "smith.h"

namespace patience::art {

inline constexpr int kTrophyRanks = 4;

// Draws what a trophy holds up, in the shape that it has in a rank (0 is the plainest). A figure
// reaches about 60 units from the origin and hides the top of the stem, 40 units below it.
using TrophyFigure = void (*)(const Smith& smith, int rank);

// The figures in the order in which each rank awards them.
std::span<const TrophyFigure> TrophyFigures();

}  // namespace patience::art
