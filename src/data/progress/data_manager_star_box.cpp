/*
 * Looks up the star box opening condition by the number of boxes opened, staying on the last entry
 * beyond the table, and draws whether a box yields an item.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"

namespace patience {

int DataManager::GetStarBoxOpenStar() const {
  const int last = STAR_BOX_OPEN_CONDITION.size() - 1;
  return STAR_BOX_OPEN_CONDITION[std::clamp(PlayerStorageMgr::S().openStarBoxCount(), 0, last)];
}

bool DataManager::GetStarBoxWillGetItem() {
  auto& storage = PlayerStorageMgr::S();
  const auto& bounds = STAR_BOX_ITEM_RANDOM_INDEXES;
  // A count equal to a bound stays in that band: with bounds 5 and 10, 5 gives band 0 and 6 gives
  // band 1.
  const auto band = std::ranges::lower_bound(bounds, storage.openStarBoxCount()) - bounds.begin();
  const int misses = SaturatingAdd(storage.starBoxNoItemsTimes(), 1);
  // The current box is already counted in misses, so with a guarantee of 4, three stored misses
  // make this box certain.
  const bool item = Random().Range(0, 100) < STAR_BOX_ITEM_RANDOM_RATES[band] ||
                    misses == STAR_BOX_ITEM_MIN_GUARANTEES[band];
  storage.set_starBoxNoItemsTimes(item ? 0 : misses);
  return item;
}

}  // namespace patience
