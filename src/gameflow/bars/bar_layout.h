#pragma once

namespace patience {

/// The bottom bar in a game; what floats over the table keeps above it.
inline constexpr float kBottomBarHeight = 104;
/// Just above the bottom bar, the band that holds the deal's description and the game count in
/// its corners.
inline constexpr float kCornerBand = 64;

}  // namespace patience
