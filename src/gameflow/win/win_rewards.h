#pragma once

// What a won game is worth.

namespace patience {

inline constexpr int kWinCoins = 25;
inline constexpr int kWinExp = 10;
inline constexpr int kSpecialWinExpMultiple = 2;

/// The fifth win of a day, and every tenth, gives double experience.
constexpr bool IsSpecialWinOfDay(int todayWinCount) {
  return todayWinCount == 5 || todayWinCount % 10 == 0;
}

}  // namespace patience
