/*
 * Forwards the game's requests to static methods of the host, and adapts some of them for the
 * game. The WnJni_Android functions pass their arguments straight through. The WnJni versions add
 * a record of the last banner request and convert pixels to canvas units.
 */
#include "services/bridge/wn_jni.h"

#include "services/bridge/native_class.h"
#include "shell/utils.h"

namespace patience {

void WnJni_Android::DoInitSdk() { kNativeDevice.Call("doInitSdk"); }

void WnJni_Android::CacheStartInterstitial() { kNativeDevice.Call("cacheStartInterstitial"); }

// The host method takes the tracker before the token, unlike this function.
void WnJni_Android::ShowAD(bool show, bool top, const std::optional<std::string>& token,
                           int tracker) {
  kNativeDevice.Call("showAD", show, top, tracker, token);
}

float WnJni_Android::GetAdHeight() { return kNativeDevice.Call<float>("getAdHeight"); }

int WnJni_Android::GetSafeAreaBottom() { return kNativeDevice.Call<int>("getSafeAreaBottom"); }

void WnJni_Android::DoNotificationAuthorization() {
  kNativeDevice.Call("doNotificationAuthorization");
}

// Body comes before title, here and in the host method. Both are text, so swapping them would
// still compile.
void WnJni_Android::SetNotification(std::string_view body, std::string_view title, int seconds,
                                    int nid) {
  kNativeDevice.Call("setNotificationNew", body, title, seconds, nid);
}

void WnJni_Android::CancelNotification(int nid) {
  kNativeDevice.Call("cancelNotificationNew", nid);
}

std::string WnJni_Android::GetAppVersion() {
  return kNativeDevice.Call<std::string>("getAppVersion");
}

std::string WnJni_Android::GetAppId() { return kNativeDevice.Call<std::string>("getAppID"); }

std::string WnJni_Android::GetDeviceId() { return kNativeDevice.Call<std::string>("getDeviceId"); }

std::string WnJni_Android::GetCountryCode() {
  return kNativeDevice.Call<std::string>("getCountryCode");
}

std::string WnJni_Android::GetBundleDisplayName() {
  return kNativeDevice.Call<std::string>("getBundleDisplayName");
}

// Asked of the game show class, unlike the other calls here, which go to the device class.
double WnJni_Android::GetServerTime() { return kNativeGameShow.Call<double>("getServerTime"); }

bool WnJni_Android::IsAppInstalled(std::string_view bundleId) {
  return kNativeDevice.Call<bool>("isAppInstalled", bundleId);
}

bool WnJni_Android::IsTestOn(std::string_view key) {
  return kNativeDevice.Call<bool>("isTestOn", key);
}

void WnJni_Android::GotoRateApp() { kNativeDevice.Call("gotoRateApp"); }

void WnJni_Android::GotoAppStore(std::string_view appId) {
  kNativeDevice.Call("gotoAppStore", appId);
}

void WnJni_Android::ShowPrivacyPolicy() { kNativeDevice.Call("showPrivacyPolicy"); }

void WnJni_Android::OpenURL(std::string_view url) { kNativeDevice.Call("openURL", url); }

// The request is recorded before the host is called, so `banner` holds the latest one even if that
// call throws. A request to hide is recorded too, with `visible` false.
void WnJni::ShowAD(bool show, bool top, const std::optional<std::string>& token, int tracker) {
  banner = WnBannerData{.tracker = tracker, .top = top, .visible = show, .token = token};
  WnJni_Android::ShowAD(show, top, banner->token, tracker);
}

// Hides the base function of the same name, so the qualifier is needed: without it the function
// would call itself. At a scale of 1.5, 150 pixels become 100 units.
float WnJni::GetAdHeight() { return WnJni_Android::GetAdHeight() / Utils::GetCanvasScaleY(); }

// Asks the host as well, because it may report a bottom inset when the engine's safe area fills
// the screen.
bool WnJni::IsIphoneX() {
  return Screen::SafeArea().Size() != Screen::Size() || GetSafeAreaBottom() != 0;
}

// The engine's y counts from the bottom, so the top inset is what remains above the safe area.
// With a screen 2400 high, a safe area at y 60 with height 2240, a host bottom inset of 40 and a
// scale of 2, y is (2400 - 2240 - 60) / 2 = 50 and the height is (2240 - 40) / 2 = 1100.
Rect WnJni::GetSafetyArea(bool /*scaled*/) {
  const float scale = Utils::GetCanvasScaleY();
  const Rect safe = Screen::SafeArea();
  return {.x = 0,
          .y = (Screen::Size().y - safe.height - safe.y) / scale,
          .width = safe.width / scale,
          .height = (safe.height - static_cast<float>(GetSafeAreaBottom())) / scale};
}

}  // namespace patience
