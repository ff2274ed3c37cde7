#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/run_static.h"

namespace patience {

enum class VoStaBannerTracker { Banner, HBanner, SpreadBanner };

/// A request to show or hide the bottom banner.
struct WnBannerData {
  int tracker = 0;  // a `VoStaBannerTracker`
  bool top = false;
  bool visible = false;
  std::optional<std::string> token;
};

/// The host's device, app, banner, notification and store services, call for call.
struct WnJni_Android {
  static void DoInitSdk();
  static void CacheStartInterstitial();
  static void ShowAD(bool show, bool top, const std::optional<std::string>& token, int tracker);
  /// In pixels.
  static float GetAdHeight();
  static int GetSafeAreaBottom();

  static void DoNotificationAuthorization();
  /// Schedules the local notification `nid`, replacing an earlier one of that id.
  static void SetNotification(std::string_view body, std::string_view title, int seconds, int nid);
  static void CancelNotification(int nid);

  static std::string GetAppVersion();
  static std::string GetAppId();
  static std::string GetDeviceId();
  static std::string GetCountryCode();
  static std::string GetBundleDisplayName();
  static double GetServerTime();
  static bool IsAppInstalled(std::string_view bundleId);
  /// A developer's switch, such as "fps" or "TestButton".
  static bool IsTestOn(std::string_view key);

  static void GotoRateApp();
  static void GotoAppStore(std::string_view appId);
  static void ShowPrivacyPolicy();
  /// Opens a web or "mailto:" address through the operating system.
  static void OpenURL(std::string_view url);
};

/// The facade that the game uses: the host's services, with measures in canvas units and a memory
/// of the last banner request.
struct WnJni : WnJni_Android {
  /// Set by whoever is about to send the game to the background (an ad, a share), so that the
  /// resume that follows is not taken for the player's return.
  static inline RunStatic<bool> sIsPausedByApp;
  static inline RunStatic<WnBannerData> banner;

  static bool IsPausedByApp() { return *sIsPausedByApp; }
  static void SetIsPausedByApp(bool paused) { sIsPausedByApp = paused; }

  static void ShowAD(bool show, bool top, const std::optional<std::string>& token, int tracker);
  static float GetAdHeight();
  /// Whether the screen has a notch or any other inset.
  static bool IsIphoneX();
  /// Its y is the inset from the top. `scaled` makes no difference.
  static Rect GetSafetyArea(bool scaled);
  static bool IsPreviewVersionOn() { return false; }
  static bool IsLowEndDevice() { return false; }
};

}  // namespace patience
