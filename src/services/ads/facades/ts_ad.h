#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace patience {

/// The host's advertising and consent services, call for call. `grades` is a set of `AdFillGrade`
/// flags and `platforms` a set of ad networks. A rectangle is in pixels, and its y runs from the
/// screen's bottom to its top edge.
struct TsAd_Android {
  enum class AdType {
    Unknown = 0,
    Banner = 1,
    Hbanner = 2,
    Bbanner = 4,
    Interstitial = 8,
    RewardedVideo = 16,
    Native = 32,
    Splash = 64,
  };

  static void Launch();
  static void EnablePlacement(std::string_view placement, bool enable);
  /// Asks the host to refill a placement.
  static void EnablePlacementSubs(std::string_view placement);

  static bool HasAdWithGrades(unsigned grades, std::string_view placement);
  static int AdCacheCount(AdType adType);
  static int AdCacheCountWithGrades(AdType adType, unsigned grades);
  static bool HasAdWithPlatforms(std::string_view placement, std::int64_t platforms);
  static bool HasRewardedVideoWithGrades(unsigned grades);
  static bool HasNativeAd();
  /// Positive: a splash ad is ready. Negative: an interstitial can stand in. 0: neither.
  static int GetSplashAdStatus();
  static bool IsAdPresent();

  static void ShowAdWithPlatforms(std::string_view token, std::string_view placement,
                                  std::int64_t platforms);
  static void ShowVideoOnly(std::string_view token);
  static void ShowADMobInterstitialOnly(std::string_view token, std::string_view placement);
  static void ShowSplashAd(std::string_view token);

  static void ShowBbanner(std::string_view token, float x, float y, float w, float h,
                          std::string_view placement, bool opengl);
  /// Without `clean`, `ResumeBbanner` brings it back.
  static void HideBbanner(std::string_view placement, bool clean);
  static void ResumeBbanner(std::string_view placement, std::string_view token);
  static void SetNativeAdRect(float x, float y, float w, float h);
  static void ShowNativeAd(const std::optional<std::string>& theme, std::string_view token);
  static void HideNativeAd(bool cleanup);

  static bool NeedConsent();
  static void ShowConsent();
};

/// The ad facade: turns the host's ad messages into events, marks the pause that a full-screen ad
/// causes as the app's own, and remembers that the consent question was answered.
struct TsAd : TsAd_Android {
  /// A text that a message may leave out.
  using Text = std::optional<std::string>;
  /// (kind, the request's token, the network that served it).
  using AdCallback = Event<AdType, const Text&, const Text&>;
  using AdConsentDimissCallback = Event<bool>;

  static inline RunStatic<AdCallback> eventLoad, eventPresent, eventClick, eventDismiss,
      eventReward;
  static inline RunStatic<AdConsentDimissCallback> eventConsentDimiss;

  static void ShowAdWithPlatforms(std::string_view token, std::string_view placement,
                                  std::int64_t platforms);
  static void ShowVideoOnly(std::string_view token);
  static void ShowADMobInterstitialOnly(std::string_view token, std::string_view placement);
  static void ShowSplashAd(std::string_view token);

  static bool HasConsent();
  static bool NeedConsent();
  /// The answer comes through `eventConsentDimiss`.
  static void ShowConsent();
  /// Counts the question as answered: an install that predates it is never asked.
  static void OnAppUpdate();

  static void OnConsentDismissMessage(const std::string& message);
  static void OnAdLoadMessage(AdType adType, std::string_view message);
  static void OnAdPresentMessage(AdType adType, std::string_view message);
  static void OnAdClickMessage(AdType adType, std::string_view message);
  static void OnAdDismissMessage(AdType adType, std::string_view message);
  static void OnAdRewardMessage(AdType adType, std::string_view message);
  /// Answers whether the message holds a token or a platform.
  static bool ParseAdMessage(std::string_view message, Text& token, Text& platform);
};

}  // namespace patience
