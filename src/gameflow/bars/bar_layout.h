#pragma once

namespace patience {

/// The bottom bar in a game; what floats over the table keeps above it.
inline constexpr float kBottomBarHeight = 104;

}  // namespace patience
