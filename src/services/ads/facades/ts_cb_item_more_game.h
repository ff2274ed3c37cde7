#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/storage/json_data.h"

namespace patience {

enum class TsCBStoreJumpAction { InApp, JumpOut };

/// An entry of the more-games list. A text that the host left out stays absent.
struct TsCBItemMoreGame {
  /// The attribution ad group of every entry.
  static constexpr std::string_view adgroup = "more";

  /// False for null.
  bool ParseJsonData(const JsonData& data);
  JsonData ToJsonData() const;

  std::optional<std::string> Package;
  std::optional<std::string> ImageURL;
  std::optional<std::string> StoreURL;
  std::optional<std::string> Name;
  TsCBStoreJumpAction StoreJumpAction = TsCBStoreJumpAction::InApp;
  std::optional<std::string> AdjustTracker;
  std::optional<std::string> AdjustCreative;
  int Tag = 0;
  std::optional<std::string> LocalImagePath;
};

}  // namespace patience
