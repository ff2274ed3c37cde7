/*
 * Sets the stars for the next box by how many were opened, within the table's bounds.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/player_storage_mgr.h"

namespace patience {

int DataManager::GetStarBoxOpenStar() const {
  const int last = STAR_BOX_OPEN_CONDITION.size() - 1;
  // Two opened boxes give index 2, so 5 stars; from nine on it stays at 9.
  return STAR_BOX_OPEN_CONDITION[std::clamp(PlayerStorageMgr::S().openStarBoxCount(), 0, last)];
}

}  // namespace patience
