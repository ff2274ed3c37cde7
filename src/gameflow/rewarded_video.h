#pragma once

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"

namespace patience {

/// Counts a video that was watched to its end towards the daily task.
inline void CreditWatchedVideo() {
  constexpr int kProgress = 8;
  DataManager::S().AddDailyTaskProgress(ConstData::eDailyTaskType::WatchVideo, kProgress);
}

/// Stores the present date and time as that of the last video watched in place of coins.
inline void NoteCoinVideoTime() {
  const DateTime now = DateTime::Now();
  PlayerStorageMgr::S().set_watchCoinVideoTime(
      fmt::format("{} {:02}:{:02}:{:02}", now.DateText(), now.Hour(), now.Minute(), now.Second()));
}

}  // namespace patience
