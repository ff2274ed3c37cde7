#pragma once

#include <array>

#include "services/analytics/ts_sta.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"

namespace patience {

/// Reports the game's milestones to the analytics and attribution services at once.
struct VoStaRecord {
  static constexpr std::array nSdkEventLevelPassed{3, 5, 10, 20, 30, 50};
  static constexpr auto eAdjustLevelPassedTokens = service_settings::kLevelPassedTokens;
  static constexpr std::array nSdkEventLogins{2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
  static constexpr auto eAdjustLoginTokens = service_settings::kLoginTokens;

  static void ShowAD(bool show, bool top, const std::optional<std::string>& token,
                     VoStaBannerTracker tracker);
  static void ShowNativeAd(const std::optional<std::string>& theme, std::string_view token);

  static void OnEventLevelEnd() {}
  static void OnEventAdClick(TsSta::AdType /*adType*/) {}
  static void OnEventLevelPassed(int levelId);
  /// Reports each count of open days once.
  static void OnEventAppOpen();
  /// Ads are reported only for players who came from a social network.
  static void OnEventAdPresent(TsSta::AdType adType);
  static void OnEventAdRewarded(TsSta::AdType adType);
  /// Sends the event with {jsonParamName: extra}, unless either text is empty.
  static void ReportEvent(int eventID, std::string_view jsonParamName, std::string_view extra);

  static int LastOpenDays();
  static void SetLastOpenDays(int days);
};

}  // namespace patience
