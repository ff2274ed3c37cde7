#pragma once

#include "data/progress/data_manager.h"
#include "gameflow/win/win_rewards.h"
#include "services/ads/ad_position.h"

namespace patience {

/// A video that multiplies a win's coins.
struct CoinMultiple {
  int adPosition;
  int times;
};
inline constexpr CoinMultiple kNormalMultiple{AdPosition::kResultSmallMultiple, 5};
inline constexpr CoinMultiple kHighMultiple{AdPosition::kResultLargeMultiple, 7};

/// Pays the multiple in place of the plain coins, which the player has had already.
inline void PayMultipliedWinCoins(int times) {
  DataManager::S().AddCoinWithoutUIRefresh(-kWinCoins);
  DataManager::S().AddCoin(times * kWinCoins, true);
}

inline std::string WinCoinsText(int times) { return "+" + std::to_string(times * kWinCoins); }

}  // namespace patience
