#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/storage/json_data.h"
#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace patience {

/// The host's attribution service, call for call.
struct SDKAdjust_Android {
  static std::string AdjustGetAttrNetwork();
  /// Whether the install came without a campaign.
  static bool IsOrganic();
  static void AdjustTrackEvent(std::string_view token);
  static void AdjustTrackEventCallback(std::string_view token, std::string_view callbackParameters);
  static void AdjustTrackUrl(std::string_view url, std::string_view tracker,
                             std::string_view campaign_macro, std::string_view adgroup,
                             const std::optional<std::string>& creative);
};

/// The attribution facade: where the player came from.
struct SDKAdjust : SDKAdjust_Android {
  struct Attribution {
    std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid;
  };
  using AttributionChangedCallback = Event<const Attribution&>;

  static inline RunStatic<std::optional<Attribution>> sAttr;
  static inline RunStatic<std::string> sAttrNetwork;
  static inline RunStatic<AttributionChangedCallback> eventAttributionChanged;

  using SDKAdjust_Android::AdjustTrackUrl;
  static void AdjustTrackUrl(std::string_view url, std::string_view campaign_macro);
  /// A message without an object under "data" gives an empty record.
  static void OnAttributionChanged(std::string_view key, const JsonData& data);
  /// Asks the host until it knows.
  static std::string AdjustGetAttrNetwork();
  /// Whether the player came from a social network.
  static bool IsFacebookNetwork();
};

}  // namespace patience
