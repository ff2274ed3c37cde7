/*
 * Routes the host's named messages to the ad, test, attribution and other facades, and to the
 * static events that the game subscribes to. The component hooks into the application's native
 * messages when it is created, and passes each one to Receive. Receive looks the name up in three
 * tables in turn: ad messages for the facade, messages relayed with their raw payload, and
 * messages whose handler reads the payload first. A name may stand in more than one table, and
 * then each match runs. Supporting a new message normally means adding a row, not changing
 * Receive.
 */
#include "services/bridge/lx_velta_messenger.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "framework/log.h"
#include "services/ads/facades/ts_ad.h"
#include "services/ads/facades/ts_cb.h"
#include "services/analytics/sdk_adjust.h"
#include "services/analytics/ts_ab_test.h"

namespace patience {
namespace {

using Receiver = LxVeltaMessenger;
using AdType = TsAd::AdType;

// A row binds a message name to a facade handler and the ad type passed to it, so one handler
// serves several kinds of ad.
struct AdMessage {
  // Must match the host's spelling exactly, including case.
  std::string_view name;
  // Gets a view of the payload, so a handler has to copy whatever it keeps after it returns.
  void (*entry)(AdType, std::string_view);
  // Passed to `entry` as its first argument; the message itself carries the type only in its name.
  AdType type;
};

// These go to the ad facade, before any event of the same message is raised.
constexpr AdMessage kAdMessages[] = {
    {"onBannerLoaded", &TsAd::OnAdLoadMessage, AdType::Banner},
    {"onBannerShown", &TsAd::OnAdPresentMessage, AdType::Banner},
    {"onBannerClicked", &TsAd::OnAdClickMessage, AdType::Banner},
    {"onBbannerLoaded", &TsAd::OnAdLoadMessage, AdType::Bbanner},
    {"onBbannerShown", &TsAd::OnAdPresentMessage, AdType::Bbanner},
    {"onBbannerClicked", &TsAd::OnAdClickMessage, AdType::Bbanner},
    {"onNativeAdLoaded", &TsAd::OnAdLoadMessage, AdType::Native},
    {"onNativeAdShown", &TsAd::OnAdPresentMessage, AdType::Native},
    {"onNativeAdClicked", &TsAd::OnAdClickMessage, AdType::Native},
    {"onInterstitialLoaded", &TsAd::OnAdLoadMessage, AdType::Interstitial},
    {"onInterstitialShown", &TsAd::OnAdPresentMessage, AdType::Interstitial},
    {"onInterstitialClicked", &TsAd::OnAdClickMessage, AdType::Interstitial},
    {"onInterstitialDismissed", &TsAd::OnAdDismissMessage, AdType::Interstitial},
    {"onRewardedVideoLoaded", &TsAd::OnAdLoadMessage, AdType::RewardedVideo},
    {"onRewardedVideoShown", &TsAd::OnAdPresentMessage, AdType::RewardedVideo},
    {"onRewardedVideoClicked", &TsAd::OnAdClickMessage, AdType::RewardedVideo},
    {"onRewardedVideoCompleted", &TsAd::OnAdRewardMessage, AdType::RewardedVideo},
    {"onRewardedVideoDismissed", &TsAd::OnAdDismissMessage, AdType::RewardedVideo},
    {"onSplashAdDidLoad", &TsAd::OnAdLoadMessage, AdType::Splash},
    {"onSplashAdDidShown", &TsAd::OnAdPresentMessage, AdType::Splash},
    {"onSplashAdDidClicked", &TsAd::OnAdClickMessage, AdType::Splash},
    {"onSplashAdDidDismissed", &TsAd::OnAdDismissMessage, AdType::Splash},
};

// These raise an event with the payload as it came.
constexpr std::pair<std::string_view, RunStatic<Receiver::OnVeltaMessenger>*> kRelayedMessages[] = {
    {"onBbannerShown", &Receiver::eventBbannerShown},
    {"onNativeAdShown", &Receiver::eventNativeAdShown},
    {"onInterstitialShown", &Receiver::eventInterstitialShown},
    {"onInterstitialClicked", &Receiver::eventInterstitialClicked},
    {"onInterstitialDismissed", &Receiver::eventInterstitialDismissed},
    {"onRewardedVideoShown", &Receiver::eventRewardedVideoShown},
    {"interstitialDidClose", &Receiver::eventInterstitialDidClose},
    {"onConsentDismissWithResult", &Receiver::eventConsentDismiss},
    {"onFBFriends", &Receiver::eventPlatformFriends},
    {"onVeltaShareResult", &Receiver::eventVeltaShareResult},
    {"onEcpmLaunched", &Receiver::eventEcpmDidLaunch},
    {"willPresentNotification", &Receiver::eventWillPresentNotification},
    {"didReceiveNotification", &Receiver::eventDidReceiveNotification},
    {"startInterstitialDidClose", &Receiver::eventStartInterstitialDidClose},
    {"startInterstitialDidShow", &Receiver::eventStartInterstitialDidShow},
    {"startInterstitialDidClick", &Receiver::eventStartInterstitialDidClick},
    {"interstitialDidShow", &Receiver::eventInterstitialDidShow},
    {"interstitialDidClick", &Receiver::eventInterstitialDidClick},
    {"stickeeDidShow", &Receiver::eventStickeeDidShow},
    {"stickeeDidClick", &Receiver::eventStickeeDidClick},
    {"moreDidShow", &Receiver::eventMoreDidShow},
    {"moreDidClick", &Receiver::eventMoreDidClick},
    {"onCloudAuth", &Receiver::eventCloudAuth},
    {"onCloudPullData", &Receiver::eventCloudPullData},
    {"onCloudPushData", &Receiver::eventCloudPushData},
    {"onCloudPullDeviceData", &Receiver::eventCloudPullDeviceData},
    {"onCloudPushDeviceData", &Receiver::eventCloudPushDeviceData},
    {"onNetworkInfo", &Receiver::eventNetworkInfo},
    {"tapjoyContentIsReady", &Receiver::eventTapjoyContentReady},
    {"tapjoyContentDidAppear", &Receiver::eventTapjoyContentDidAppear},
    {"tapjoyContentDidDisappear", &Receiver::eventTapjoyContentDidDisappear},
    {"onFBLogin", &Receiver::eventPlatformLogin},
    {"onFBShare", &Receiver::eventPlatformShare},
    {"onFBAppInvite", &Receiver::eventPlatformAppInvite},
    {"onFBGameRequest", &Receiver::eventPlatformGameRequest},
    {"onFBGraphRequest", &Receiver::eventPlatformGraphRequest},
    {"onFBPromotionCode", &Receiver::eventPlatformPromotionCode},
    {"onRequestPermissionsResult", &Receiver::eventVeltaPermissionResult},
    {"onNativeXDismissed", &Receiver::eventNativeXDismissed},
    {"adDidLoad", &Receiver::eventBannerDidLoad},
    {"onFirebaseShortUrl", &Receiver::eventFirebaseShortUrl},
};

// Turns the text verdict into a bool: "1" raises true and "2" raises nothing, because the result
// is still to come. Every other text, an empty one included, raises false.
void VideoDismiss(const std::string& payload) {
  constexpr std::string_view kNoVerdictYet = "2";
  if (payload != kNoVerdictYet) Receiver::eventRewardedVideoResult->Raise(payload == "1");
}

// The "key" field inside the payload chooses the receiver: "ab_code" goes to the A/B test and
// "attribution" to Adjust. Both get the whole object, not just the changed value. Other keys are
// ignored.
void DataDidChange(const std::string& payload) {
  const JsonData data = JsonHelper::ToObject(payload);
  const std::string key = JsonHelper::GetString(data, "key");
  if (key == "ab_code") TsABTest::OnABDataDidChange(key, data);
  if (key == "attribution") SDKAdjust::OnAttributionChanged(key, data);
}

// Listeners are checked before the payload is read, so currency that nobody would credit leaves an
// error in the log. With a listener, a payload that is no integer is dropped without a log entry.
void AddCurrency(const std::string& payload) {
  if (!Receiver::eventTapjoyAddCurrency->HasListeners()) {
    Halvo::Log::e("addTapjoyCurrency is missing!");
  } else if (const auto amount = ParseInt(payload)) {
    Receiver::eventTapjoyAddCurrency->Raise(*amount);
  }
}

void SystemAlertDidDismiss(const std::string& payload) {
  const JsonData data = JsonHelper::ToObject(payload);
  // Two characters hold at most an empty object, "{}", which names neither tag nor button. Arrays
  // and plain values are turned away by the second test.
  if (payload.size() <= 2 || !data.is_object()) return;
  Receiver::eventSystemAlert->Raise(JsonHelper::GetString(data, "tag"),
                                    JsonHelper::GetString(data, "button"));
}

// Only the exact text "true" counts as enabled; "True" or "1" raises false. The event is raised in
// either case, so a subscriber gets an answer for each message.
void QueryNotificationSetting(const std::string& payload) {
  Receiver::eventQueryNotificatonSetting->Raise(payload == "true");
}

// Needs both "url" and "matchType"; if one is absent, nothing is raised. The number becomes the
// enum value as it is, so the host's numbers have to agree with TsFirebase::MatchType.
void DynamicLink(const std::string& payload) {
  const JsonData data = JsonHelper::ToObject(payload);
  const auto url = JsonHelper::FindString(data, "url");
  if (!url || !JsonHelper::ContainsKey(data, "matchType")) return;
  Receiver::eventFirebaseDynamicLink->Raise(
      TsFirebase::MatchType{JsonHelper::GetInt(data, "matchType")}, *url);
}

// These have their payload read first.
constexpr std::pair<std::string_view, void (*)(const std::string&)> kHandledMessages[] = {
    {"videoDismiss", &VideoDismiss},
    {"moreDidRefresh", &TsCB::OnMoreReadyMessage},
    {"onDataDidChange", &DataDidChange},
    {"addTapjoyCurrency", &AddCurrency},
    {"systemAlertDidDismiss", &SystemAlertDidDismiss},
    {"onQueryNotificatonSetting", &QueryNotificationSetting},
    {"onFirebaseDynamicLink", &DynamicLink},
    {"onAppQuit", [](const std::string&) { Application::Quit(); }},
};

}  // namespace

// No loop stops at a match, because one name may need several actions. "onInterstitialDismissed"
// first runs TsAd::OnAdDismissMessage and then raises eventInterstitialDismissed, so subscribers
// run after the facade has dealt with the ad. Swapping the first two loops would reverse that. An
// unknown name passes through all three without effect.
void LxVeltaMessenger::Receive(std::string_view name, const std::string& payload) {
  for (const AdMessage& message : kAdMessages) {
    if (message.name == name) message.entry(message.type, payload);
  }
  // The table holds the address of the RunStatic, not of the event in it, so the event is looked
  // up when the message arrives.
  for (const auto& [messageName, event] : kRelayedMessages) {
    if (messageName == name) (*event)->Raise(payload);
  }
  for (const auto& [messageName, handle] : kHandledMessages) {
    if (messageName == name) handle(payload);
  }
}

// Takes the same path as a real message, so the ad facade is told as well as the event's
// subscribers.
void LxVeltaMessenger::onInterstitialDismissed(const std::string& payload) {
  Receive("onInterstitialDismissed", payload);
}

// Passing `this` ties the subscription to the component. The lambda captures nothing, since
// Receive and the events are static.
void LxVeltaMessenger::OnCreate() {
  Application::eventNativeMessage->Add(
      this, [](const NativeMessage& message) { Receive(message.name, message.text); });
}

// Nothing in this class sets the flag back to false.
void LxVeltaMessenger::OnQuit() { applicationIsQuitting = true; }

}  // namespace patience
