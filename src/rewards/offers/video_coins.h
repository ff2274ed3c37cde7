#pragma once

#include "gameflow/rewarded_video.h"

namespace patience {

/// What the coin shop and the video button pay for a video.
inline constexpr int kVideoCoins = 100;

/// Pays that, and counts the video for the daily task, whose rewards may then follow the coins.
inline void PayForCoinVideo(bool showTaskRewards) {
  constexpr float kCoinFlightSeconds = 1.5f;
  DataManager::S().AddCoin(kVideoCoins, true);
  CreditWatchedVideo();
  if (showTaskRewards) DataManager::S().ProcessDailyTask(kCoinFlightSeconds, nullptr);
}

}  // namespace patience
