/*
 * Converts a more-games entry from the host's JSON and back under the same nine keys, so that a
 * clicked entry can be returned to the host in the form it came in. A key that is renamed or added
 * has to change in both directions.
 */
#include "services/ads/facades/ts_cb_item_more_game.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"

namespace patience {

bool TsCBItemMoreGame::ParseJsonData(const JsonData& data) {
  if (data.is_null()) return false;
  Package = JsonHelper::FindString(data, "package");
  ImageURL = JsonHelper::FindString(data, "icon_url");
  StoreURL = JsonHelper::FindString(data, "store_url");
  Name = JsonHelper::FindString(data, "name");
  // The number is cast without a range check, so one outside the enum is kept and written back as
  // it came.
  StoreJumpAction = TsCBStoreJumpAction{JsonHelper::GetInt(data, "ios_jump_mode")};
  AdjustTracker = JsonHelper::FindString(data, "adjust_tracker");
  AdjustCreative = JsonHelper::FindString(data, "adjust_creative");
  Tag = JsonHelper::GetInt(data, "c_tag");
  LocalImagePath = JsonHelper::FindString(data, "c_native_img_url");
  return true;
}

JsonData TsCBItemMoreGame::ToJsonData() const {
  // An absent text is written as null, so its key is still present in the object.
  const auto text = [](const auto& field) { return field ? JsonData(*field) : JsonData(); };
  return {{"package", text(Package)},
          {"icon_url", text(ImageURL)},
          {"store_url", text(StoreURL)},
          {"name", text(Name)},
          {"ios_jump_mode", static_cast<int>(StoreJumpAction)},
          {"adjust_tracker", text(AdjustTracker)},
          {"adjust_creative", text(AdjustCreative)},
          {"c_tag", Tag},
          {"c_native_img_url", text(LocalImagePath)}};
}

}  // namespace patience
