#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "services/ads/facades/ts_cb_item_more_game.h"

namespace patience {

/// The host's promotion of the maker's other apps, call for call.
struct TsCB_Android {
  static bool HasInterstitial();
  static void ShowInterstitial(std::string_view token);
  static void CacheBanner();
  /// With `cached`, only entries whose pictures are on the device count.
  static bool HasMoreGames(bool cached);
  static void CacheMoreGames();
  /// A JSON array.
  static std::string GetMoreGames();
  /// Opens the entry's store page, without attribution.
  static void OnItemDidClick(const TsCBItemMoreGame& item);
};

/// The cross-promotion facade: the house interstitial and the more-games list, whose impressions
/// and clicks it reports to the attribution service.
struct TsCB : TsCB_Android {
  /// (entries in the list, those of them with a cached picture).
  using ReadyCallback = Event<std::uint64_t, std::uint64_t>;
  static inline RunStatic<ReadyCallback> eventReadyMore;

  static void ShowInterstitial(std::string_view token);
  static std::vector<TsCBItemMoreGame> GetMoreGames();
  static void OnMoreGameItemDidPresent(const TsCBItemMoreGame& item);
  static void OnMoreGameItemDidClick(const TsCBItemMoreGame& item);
  static void OnMoreReadyMessage(const std::string& message);
};

}  // namespace patience
