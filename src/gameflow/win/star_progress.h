#pragma once

#include <string>

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"

namespace patience {

/// How near the player's stars are to opening the star box.
struct StarProgress {
  int stars;
  int needed;

  static StarProgress Now() {
    return {PlayerStorageMgr::S().starCount(), DataManager::S().GetStarBoxOpenStar()};
  }

  bool IsFull() const { return stars >= needed; }
  float Fraction() const { return IsFull() ? 1 : std::max(stars, 0) / float(needed); }
  std::string Text() const { return std::to_string(stars) + "/" + std::to_string(needed); }
};

}  // namespace patience
