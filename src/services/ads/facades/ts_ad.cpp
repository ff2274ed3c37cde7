/*
 * Carries ad requests to the host and ad events back to the game. TsAd_Android forwards calls by
 * method name to kNativeDevice; TsAd adds what the game must do around them, such as marking a
 * pause or remembering the consent question. In the other direction, the On...Message methods take
 * a JSON message, from which the token and platform are read before the matching event is raised.
 */
#include "services/ads/facades/ts_ad.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "services/bridge/lx_velta_messenger.h"
#include "services/bridge/native_class.h"
#include "services/bridge/wn_jni.h"

namespace patience {
namespace {

// Holds 1 once the consent question has been answered, whatever the answer was.
constexpr std::string_view kConsentKey = "ad_gdpr";
constexpr int kUnanswered = -1;
constexpr int kAnswered = 1;

// The host takes sets of flags as 64-bit numbers.
template <class Flags>
std::int64_t Wide(Flags flags) {
  return static_cast<std::int64_t>(flags);
}

void StoreAnswered() {
  Prefs().SetInt(kConsentKey, kAnswered);
  Prefs().Save();
}

void RaiseAdEvent(const TsAd::AdCallback& event, TsAd::AdType adType, std::string_view message) {
  // Parsing is skipped when nobody listens. The result of ParseAdMessage is not needed: the event
  // is raised even if both texts are missing, so listeners must cope with that.
  if (!event.HasListeners()) return;
  TsAd::Text token;
  TsAd::Text platform;
  TsAd::ParseAdMessage(message, token, platform);
  event.Raise(adType, token, platform);
}

}  // namespace

// Here and below, the quoted names and the order of the arguments must match the host's methods;
// the C++ compiler cannot check them.
void TsAd_Android::Launch() { kNativeDevice.Call("launcheEcpm"); }

void TsAd_Android::EnablePlacement(std::string_view placement, bool enable) {
  kNativeDevice.Call("enableEcpmPlacement", placement, enable);
}

void TsAd_Android::EnablePlacementSubs(std::string_view placement) {
  kNativeDevice.Call("enablePlacementSubs", placement);
}

bool TsAd_Android::HasAdWithGrades(unsigned grades, std::string_view placement) {
  // Grades are widened to 64 bits because the host's signature expects that size, as it does for
  // ad types.
  return kNativeDevice.Call<bool>("hasAdWithGrades", Wide(grades), placement);
}

int TsAd_Android::AdCacheCount(AdType adType) {
  return kNativeDevice.Call<int>("cacheCount", Wide(adType));
}

int TsAd_Android::AdCacheCountWithGrades(AdType adType, unsigned grades) {
  return kNativeDevice.Call<int>("cacheCountWithGrades", Wide(adType), Wide(grades));
}

bool TsAd_Android::HasAdWithPlatforms(std::string_view placement, std::int64_t platforms) {
  return kNativeDevice.Call<bool>("hasAdWithPlatforms", placement, platforms);
}

bool TsAd_Android::HasRewardedVideoWithGrades(unsigned grades) {
  return kNativeDevice.Call<bool>("hasRewardedVideoWithGrades", Wide(grades));
}

bool TsAd_Android::HasNativeAd() { return kNativeDevice.Call<bool>("hasNativeAd"); }

int TsAd_Android::GetSplashAdStatus() { return kNativeDevice.Call<int>("getSplashAdStatus"); }

bool TsAd_Android::IsAdPresent() { return kNativeDevice.Call<bool>("isAdPresent"); }

void TsAd_Android::ShowAdWithPlatforms(std::string_view token, std::string_view placement,
                                       std::int64_t platforms) {
  kNativeDevice.Call("showAdWithPlatforms", token, placement, platforms);
}

void TsAd_Android::ShowVideoOnly(std::string_view token) {
  kNativeDevice.Call("showVideoOnly", token);
}

void TsAd_Android::ShowADMobInterstitialOnly(std::string_view token, std::string_view placement) {
  kNativeDevice.Call("showADMobInterstitialOnly", token, placement);
}

void TsAd_Android::ShowSplashAd(std::string_view token) {
  kNativeDevice.Call("showSplashAd", token);
}

void TsAd_Android::ShowBbanner(std::string_view token, float x, float y, float w, float h,
                               std::string_view placement, bool opengl) {
  // The host takes the placement before the rectangle, unlike this function's own parameters.
  kNativeDevice.Call("showBbanner", token, placement, x, y, w, h, opengl);
}

void TsAd_Android::HideBbanner(std::string_view placement, bool clean) {
  // ADMgr passes true to remove the banner, and false for a pause that ResumeBbanner is to end.
  kNativeDevice.Call("hideBbanner", placement, clean);
}

void TsAd_Android::ResumeBbanner(std::string_view placement, std::string_view token) {
  kNativeDevice.Call("resumeBbanner", placement, token);
}

void TsAd_Android::SetNativeAdRect(float x, float y, float w, float h) {
  kNativeDevice.Call("setNativeAdRect", x, y, w, h);
}

void TsAd_Android::ShowNativeAd(const std::optional<std::string>& theme, std::string_view token) {
  kNativeDevice.Call("showNativeAd", theme, token);
}

void TsAd_Android::HideNativeAd(bool cleanup) { kNativeDevice.Call("hideNativeAd", cleanup); }

bool TsAd_Android::NeedConsent() { return kNativeDevice.Call<bool>("needConsent"); }

void TsAd_Android::ShowConsent() { kNativeDevice.Call("showConsent"); }

void TsAd::ShowAdWithPlatforms(std::string_view token, std::string_view placement,
                               std::int64_t platforms) {
  // The flag is set before the host is called, so that it already holds when the ad takes over the
  // screen. The four full-screen calls do this; banners and native ads do not.
  WnJni::SetIsPausedByApp(true);
  TsAd_Android::ShowAdWithPlatforms(token, placement, platforms);
}

void TsAd::ShowVideoOnly(std::string_view token) {
  WnJni::SetIsPausedByApp(true);
  TsAd_Android::ShowVideoOnly(token);
}

void TsAd::ShowADMobInterstitialOnly(std::string_view token, std::string_view placement) {
  WnJni::SetIsPausedByApp(true);
  TsAd_Android::ShowADMobInterstitialOnly(token, placement);
}

void TsAd::ShowSplashAd(std::string_view token) {
  WnJni::SetIsPausedByApp(true);
  TsAd_Android::ShowSplashAd(token);
}

bool TsAd::HasConsent() { return Prefs().GetInt(kConsentKey, kUnanswered) == kAnswered; }

// Once an answer is stored, the host is no longer asked.
bool TsAd::NeedConsent() { return !HasConsent() && TsAd_Android::NeedConsent(); }

void TsAd::ShowConsent() {
  // Removing first keeps a single subscription when ShowConsent is called again before the
  // dismissal. Subscribing comes before the host call, so that the answer finds its listener.
  LxVeltaMessenger::eventConsentDismiss->Remove(&OnConsentDismissMessage);
  LxVeltaMessenger::eventConsentDismiss->Add(&OnConsentDismissMessage);
  TsAd_Android::ShowConsent();
}

void TsAd::OnAppUpdate() {
  // After an update, a player with no stored answer is recorded as having answered, so NeedConsent
  // gives false from then on.
  if (Prefs().GetInt(kConsentKey, kUnanswered) == kUnanswered) StoreAnswered();
}

void TsAd::OnConsentDismissMessage(const std::string& message) {
  LxVeltaMessenger::eventConsentDismiss->Remove(&OnConsentDismissMessage);
  // The answer is stored before the event is raised, so listeners already see HasConsent as true.
  // Only the message "1" is passed on as true, and that choice itself is not stored.
  StoreAnswered();
  eventConsentDimiss->Raise(message == "1");
}

void TsAd::OnAdLoadMessage(AdType adType, std::string_view message) {
  RaiseAdEvent(*eventLoad, adType, message);
}

void TsAd::OnAdPresentMessage(AdType adType, std::string_view message) {
  RaiseAdEvent(*eventPresent, adType, message);
}

void TsAd::OnAdClickMessage(AdType adType, std::string_view message) {
  RaiseAdEvent(*eventClick, adType, message);
}

void TsAd::OnAdDismissMessage(AdType adType, std::string_view message) {
  RaiseAdEvent(*eventDismiss, adType, message);
}

void TsAd::OnAdRewardMessage(AdType adType, std::string_view message) {
  RaiseAdEvent(*eventReward, adType, message);
}

bool TsAd::ParseAdMessage(std::string_view message, Text& token, Text& platform) {
  const JsonData data = JsonHelper::ToObject(message);
  token = JsonHelper::FindString(data, "token");
  platform = JsonHelper::FindString(data, "platform");
  // One of the two is enough: a message with a token but no platform gives true and leaves
  // platform empty.
  return token || platform;
}

}  // namespace patience
