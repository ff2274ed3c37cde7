/*
 * Declares the component that listens to the host, along with the static events through which its
 * messages reach the game. Most events carry the payload as unparsed text, so the subscriber has
 * to read it; the few with other arguments are raised by handlers that parse it first. Several
 * events have similar names but answer different host messages, so check the tables in the source
 * file before subscribing.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/component.h"
#include "services/analytics/ts_firebase.h"

namespace patience {

/// Receives the host's messages while it exists, and hands each to a facade or raises its event.
/// The events are static, so a subscriber does not need the component.
class LxVeltaMessenger : public Component {
 public:
  using OnVeltaMessenger = Event<const std::string&>;
  using OnVeltaMessengerBool = Event<bool>;
  using OnFreeCurrency = Event<int>;
  /// (tag, button).
  using OnSystemAlertDidDismiss = Event<const std::string&, const std::string&>;
  using OnPlatformLogin = OnVeltaMessenger;
  using OnPlatformFriends = OnVeltaMessenger;
  using OnPlatformShare = OnVeltaMessenger;
  using OnPlatformAppInvite = OnVeltaMessenger;
  using OnPlatformGameRequest = OnVeltaMessenger;
  using OnPlatformGraphRequest = OnVeltaMessenger;
  using OnPlatformPromotionCode = OnVeltaMessenger;
  using OnFirShortUrl = OnVeltaMessenger;
  using OnFirDynamicLink = Event<TsFirebase::MatchType, const std::string&>;

  /// Handles a message. One of an unknown name or with a malformed payload is dropped.
  static void Receive(std::string_view name, const std::string& payload);
  /// For the developer's test interstitial, which imitates the host.
  static void onInterstitialDismissed(const std::string& payload);

  // Becomes true in OnQuit, so code that runs during shutdown can tell that the application is
  // ending.
  static inline RunStatic<bool> applicationIsQuitting;

  static inline RunStatic<OnVeltaMessenger> eventEcpmDidLaunch;
  static inline RunStatic<OnVeltaMessenger> eventConsentDismiss;
  // Raised from "systemAlertDidDismiss" with the two texts already taken out of the JSON.
  static inline RunStatic<OnSystemAlertDidDismiss> eventSystemAlert;
  static inline RunStatic<OnVeltaMessenger> eventWillPresentNotification;
  static inline RunStatic<OnVeltaMessenger> eventDidReceiveNotification;
  // True only if the host sent exactly "true".
  static inline RunStatic<OnVeltaMessengerBool> eventQueryNotificatonSetting;
  static inline RunStatic<OnVeltaMessenger> eventStartInterstitialDidClose;
  static inline RunStatic<OnVeltaMessenger> eventStartInterstitialDidShow;
  static inline RunStatic<OnVeltaMessenger> eventStartInterstitialDidClick;
  static inline RunStatic<OnVeltaMessenger> eventInterstitialDidShow;
  static inline RunStatic<OnVeltaMessenger> eventInterstitialDidClick;
  // Answers "interstitialDidClose", which is a separate message from the "onInterstitialDismissed"
  // behind eventInterstitialDismissed. A subscriber to one does not hear the other.
  static inline RunStatic<OnVeltaMessenger> eventInterstitialDidClose;
  static inline RunStatic<OnVeltaMessenger> eventStickeeDidShow;
  static inline RunStatic<OnVeltaMessenger> eventStickeeDidClick;
  static inline RunStatic<OnVeltaMessenger> eventMoreDidShow;
  static inline RunStatic<OnVeltaMessenger> eventMoreDidClick;
  // This and the other eventPlatform events answer the host's "onFB" messages.
  static inline RunStatic<OnPlatformLogin> eventPlatformLogin;
  static inline RunStatic<OnPlatformFriends> eventPlatformFriends;
  static inline RunStatic<OnPlatformShare> eventPlatformShare;
  static inline RunStatic<OnPlatformAppInvite> eventPlatformAppInvite;
  static inline RunStatic<OnPlatformGameRequest> eventPlatformGameRequest;
  static inline RunStatic<OnPlatformGraphRequest> eventPlatformGraphRequest;
  static inline RunStatic<OnPlatformPromotionCode> eventPlatformPromotionCode;
  // Answers "onVeltaShareResult"; a Facebook share arrives through eventPlatformShare instead.
  static inline RunStatic<OnVeltaMessenger> eventVeltaShareResult;
  // Answers "onRequestPermissionsResult", with the payload unparsed.
  static inline RunStatic<OnVeltaMessenger> eventVeltaPermissionResult;
  // Carries the amount as a parsed integer. If nobody listens when the message comes, the amount
  // is not kept for later.
  static inline RunStatic<OnFreeCurrency> eventTapjoyAddCurrency;
  static inline RunStatic<OnVeltaMessenger> eventTapjoyContentReady;
  static inline RunStatic<OnVeltaMessenger> eventTapjoyContentDidAppear;
  static inline RunStatic<OnVeltaMessenger> eventTapjoyContentDidDisappear;
  // Covers the Bbanner type only. "onBannerShown" goes to the ad facade and raises no event here.
  static inline RunStatic<OnVeltaMessenger> eventBbannerShown;
  static inline RunStatic<OnVeltaMessenger> eventNativeAdShown;
  static inline RunStatic<OnVeltaMessenger> eventInterstitialShown;
  static inline RunStatic<OnVeltaMessenger> eventInterstitialClicked;
  static inline RunStatic<OnVeltaMessenger> eventInterstitialDismissed;
  static inline RunStatic<OnVeltaMessenger> eventRewardedVideoShown;
  // Whether the reward was earned: true for the payload "1", false for others, and not raised at
  // all for "2". It comes from "videoDismiss", not from "onRewardedVideoDismissed".
  static inline RunStatic<OnVeltaMessengerBool> eventRewardedVideoResult;
  static inline RunStatic<OnVeltaMessenger> eventNativeXDismissed;
  // Answers "adDidLoad"; "onBannerLoaded" does not raise it.
  static inline RunStatic<OnVeltaMessenger> eventBannerDidLoad;
  static inline RunStatic<OnFirShortUrl> eventFirebaseShortUrl;
  // Raised only when the payload has both a link and a match type.
  static inline RunStatic<OnFirDynamicLink> eventFirebaseDynamicLink;
  // The five cloud events carry the host's answers to sign-in, pull and push as raw text.
  static inline RunStatic<OnVeltaMessenger> eventCloudAuth;
  static inline RunStatic<OnVeltaMessenger> eventCloudPullData;
  static inline RunStatic<OnVeltaMessenger> eventCloudPushData;
  static inline RunStatic<OnVeltaMessenger> eventCloudPullDeviceData;
  static inline RunStatic<OnVeltaMessenger> eventCloudPushDeviceData;
  static inline RunStatic<OnVeltaMessenger> eventNetworkInfo;

 private:
  void OnCreate() override;
  void OnQuit() override;
};

}  // namespace patience
