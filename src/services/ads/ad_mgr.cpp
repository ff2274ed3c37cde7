/*
 * Shows interstitials, rewarded videos, house ads and splashes by position, and passes their
 * outcome to the waiting listeners. Each show method asks a gate which kind may fill the position,
 * schedules or starts that ad, records it and returns at once. The close arrives later as a
 * messenger event, whose handler unsubscribes itself and then calls the newest listener.
 * `ADBreakPanel` covers the game from the loading time on, except for a splash, and is hidden by
 * the dismiss handlers.
 */
#include "services/ads/ad_mgr.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "framework/timer/timer.h"
#include "services/ads/ad_break/ad_break_panel.h"
#include "services/ads/facades/ts_cb.h"
#include "services/bridge/lx_velta_messenger.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/dialogs/common_dialog.h"

namespace patience {
namespace {

using Messenger = LxVeltaMessenger;

/// Makes `handler` the event's last listener, whether or not it was listening.
template <class Event, class Handler>
void Resubscribe(Event& event, ADMgr* owner, Handler handler) {
  event->Remove(owner, handler);
  event->Add(owner, handler);
}

// The add methods call this first, so a position has one listener at most, and one that is added
// again moves to the back, where `CallLast` looks.
template <class Group>
void Forget(std::vector<Group>& groups, int nADID) {
  std::erase_if(groups, [&](const Group& group) { return group.adId == nADID; });
}

/// The listener is taken off first: it may destroy its dialog, or add the next one.
template <class Group, class... Args>
void CallLast(std::vector<Group>& groups, Args... args) {
  // Only the newest listener is served; the older ones wait for a later ad. With nobody waiting,
  // the outcome is dropped.
  if (groups.empty()) return;
  auto listener = std::move(groups.back().listener);
  groups.pop_back();
  CallOnce(listener, args...);
}

void CountWatchedVideo() {
  auto& storage = PlayerStorageMgr::S();
  storage.set_todayWatchVideoCount(SaturatingAdd(storage.todayWatchVideoCount(), 1));
}

}  // namespace

ADMgr::ADMgr() {
  TsAd::eventLoad->Add(this, &ADMgr::AdLoadCallback);
  TsAd::eventPresent->Add(this, &ADMgr::AdPresentCallback);
  TsAd::eventDismiss->Add(this, &ADMgr::AdDismissCallback);
}

// True means that an ad has been scheduled, not that it is on screen. A position that is cooling
// down returns false without a report, while one that merely lacks an ad is reported as not
// filled.
bool ADMgr::ShowInterstitialAD(int nADID, float loadingDuration) {
  const std::string token = Token(nADID);
  switch (GetInterstitialADType(nADID)) {
    case AdType::None:
      TsSta::OnAdPresent(token, TsSta::AdType::Interstitial, false);
      TsAd::EnablePlacementSubs(Placement(AdType::Interstitial));
      return false;
    case AdType::CrossPromotion:
      // The house ad has a gate and a record of its own under `kHouseAd`, so it can still refuse
      // here, and the show is not recorded for `nADID`.
      if (!ShowCrossPromotion(AdPosition::kHouseAd, loadingDuration)) return false;
      // A house ad reports its close through `eventInterstitialDidClose`. A subscription left from
      // an earlier interstitial could otherwise take the listener that waits for this one.
      Messenger::eventInterstitialDismissed->Remove(this, &ADMgr::OnInterstitialDismiss);
      Resubscribe(Messenger::eventInterstitialDidClose, this,
                  &ADMgr::OnCrossPromotionAltFullDismiss);
      break;
    case AdType::Interstitial:
      _ShowInterstitialOnly(token, VoGameConfig::current()->GetAdDelay(nADID),
                            VoGameConfig::current()->GetAdPlatformFilter(nADID), loadingDuration);
      RecordShow(nADID);
      break;
    default: return false;
  }
  m_interNoFillDeals.clear();
  return true;
}

void ADMgr::_ShowInterstitialOnly(const std::string& token, float duration, std::int64_t platform,
                                  float loadingDuration) {
  // Two waits follow each other: with a delay of 2 and a loading time of 1, the panel opens at 2
  // and the ad is asked for at 3. The timer for the ad is posted before the panel opens, so it is
  // due no later than the panel's own unlocking.
  const auto coverAndShow = [=, this](int) {
    _ShowInterstitialOnly2(token, loadingDuration, platform);
    ADBreakPanel::Show(loadingDuration);
  };
  Halvo::Timer::S().Post2Really(this, coverAndShow, duration);
}

void ADMgr::_ShowInterstitialOnly2(const std::string& token, float duration,
                                   std::int64_t platform) {
  const auto show = [=, this](int) {
    // Subscribing waits until the ad is asked for, and replaces an earlier subscription, so one
    // dismissal calls one listener.
    Resubscribe(Messenger::eventInterstitialDismissed, this, &ADMgr::OnInterstitialDismiss);
    // A platform of -1 selects the call for AdMob alone; other values are passed on as the filter.
    if (platform == -1) {
      TsAd::ShowADMobInterstitialOnly(token, Placement(AdType::Interstitial));
    } else {
      TsAd::ShowAdWithPlatforms(token, Placement(AdType::Interstitial), platform);
    }
  };
  Halvo::Timer::S().Post2Really(this, show, duration);
}

bool ADMgr::ShowCrossPromotion(int nADID, float loadingDuration) {
  if (GetCrossPromotionADType(nADID) != AdType::CrossPromotion) return false;
  const auto show = [this](int) {
    Resubscribe(Messenger::eventInterstitialDidClose, this, &ADMgr::OnCrossPromotionDismiss);
    TsCB::ShowInterstitial("");
  };
  // The close handler is added when this timer fires, just before the ad is asked for.
  Halvo::Timer::S().Post2Really(this, show, loadingDuration);
  ADBreakPanel::Show(loadingDuration);
  RecordShow(nADID);
  return true;
}

bool ADMgr::ShowVideoAD(int nADID, bool showNoAdAlert) {
  const std::string token = Token(nADID);
  const AdType type = GetVideoADType(nADID);
  if (type == AdType::Interstitial) {
    if (!ShowInterstitialAD(AdPosition::kInsteadOfVideo, kVideoLoading)) return false;
    StopWaitingForVideo();
    // What stands in may be a house ad, whose close is another message.
    Messenger::eventInterstitialDismissed->Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
    // Whichever close comes first removes both subscriptions through `StopWaitingForVideo`, so the
    // reward is given once.
    Messenger::eventInterstitialDidClose->Add(this, &ADMgr::OnInterstitialAltVideoDismiss);
  } else if (type == AdType::RewardedVideo) {
    ADBreakPanel::Show(kVideoLoading);
    StopWaitingForVideo();
    Messenger::eventRewardedVideoResult->Add(this, &ADMgr::OnVideoDismiss);
    Halvo::Timer::S().Post2Really(
        this, [token](int) { TsAd::ShowVideoOnly(token); }, kVideoLoading);
  } else {
    auto* alert = showNoAdAlert && UIMgr::current()
                      ? UIMgr::current()->OpenUIDialog<CommonDialog>(eUIClassName::CommonDialog)
                      : nullptr;
    if (alert) alert->SetData("video is not available", nullptr, 0, true, false);
    // Only a position that is allowed but unfilled is reported; one that is cooling down just
    // returns false.
    if (type == AdType::None) {
      TsSta::OnAdPresent(token, TsSta::AdType::Rewardedvideo, false);
      TsAd::EnablePlacementSubs(Placement(AdType::RewardedVideo));
    }
    return false;
  }
  RecordShow(nADID);
  m_videoNoFillDeals.clear();
  return true;
}

bool ADMgr::ShowSplash(int nADID, bool mixInterstitial) {
  const std::string token = Token(nADID);
  const AdType type = GetSplashADType(nADID);
  if (type == AdType::None) TsSta::OnAdPresent(token, TsSta::AdType::Splash, false);
  // An `Interstitial` answer also goes out through the splash call, unless `mixInterstitial` is
  // set; then nothing is shown or recorded and the caller gets false.
  if (type != AdType::Splash && (type != AdType::Interstitial || mixInterstitial)) return false;
  TsAd::ShowSplashAd(token);
  RecordShow(nADID);
  return true;
}

void ADMgr::StopWaitingForVideo() {
  Messenger::eventRewardedVideoResult->Remove(this, &ADMgr::OnVideoDismiss);
  Messenger::eventInterstitialDismissed->Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
  Messenger::eventInterstitialDidClose->Remove(this, &ADMgr::OnInterstitialAltVideoDismiss);
}

void ADMgr::OnVideoDismiss(bool result) {
  // Unsubscribing comes before the listener is called, because the listener may start another
  // video, whose new subscription would otherwise be removed.
  StopWaitingForVideo();
  // This test must precede `CallLast`, which takes the listener off the list. A video counts only
  // if it was watched to a positive result and somebody waited for it.
  if (result && !m_allRewardVideoListeners.empty()) CountWatchedVideo();
  CallLast(m_allRewardVideoListeners, result, AdType::RewardedVideo);
  TellFillListeners(AdType::RewardedVideo);
}

void ADMgr::OnInterstitialAltVideoDismiss() {
  StopWaitingForVideo();
  CountWatchedVideo();
  CallLast(m_allRewardVideoListeners, true, AdType::Interstitial);
  TellFillListeners(AdType::Interstitial);
}

void ADMgr::OnInterstitialDismiss() {
  Messenger::eventInterstitialDismissed->Remove(this, &ADMgr::OnInterstitialDismiss);
  // The listener is taken from the back of the list, whichever position the closed ad was shown
  // for.
  CallLast(m_allInterstitialListeners);
  TellFillListeners(AdType::Interstitial);
}

// Serves only the waiting listener; the panel is hidden by `OnCrossPromotionDismiss`, which hears
// the same event.
void ADMgr::OnCrossPromotionAltFullDismiss() {
  Messenger::eventInterstitialDidClose->Remove(this, &ADMgr::OnCrossPromotionAltFullDismiss);
  CallLast(m_allInterstitialListeners);
}

void ADMgr::OnCrossPromotionDismiss() {
  Messenger::eventInterstitialDidClose->Remove(this, &ADMgr::OnCrossPromotionDismiss);
  // The house ad is shown through `TsCB`, so its panel is closed here and not left to
  // `AdDismissCallback`, which hears from `TsAd`.
  ADBreakPanel::Hide();
}

void ADMgr::AdDismissCallback(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  // `ShowSplash` opens no panel, so the close of a splash has none to hide.
  if (adType == TsAd::AdType::RewardedVideo || adType == TsAd::AdType::Interstitial) {
    ADBreakPanel::Hide();
  }
}

void ADMgr::AdLoadCallback(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  // A newly loaded ad can change what fills a position, so the listeners are told the kind in the
  // game's own enum; other kinds are ignored.
  if (adType == TsAd::AdType::RewardedVideo) TellFillListeners(AdType::RewardedVideo);
  if (adType == TsAd::AdType::Interstitial) TellFillListeners(AdType::Interstitial);
}

void ADMgr::AddRewardVideoListener(int nADID, OnRewardVideoCallback listener) {
  // Adding for positions 3, 5 and again 3 leaves 5 and then 3, so the next result goes to 3.
  Forget(m_allRewardVideoListeners, nADID);
  m_allRewardVideoListeners.push_back({nADID, std::move(listener)});
}

void ADMgr::RemoveRewardVideoListener(int nADID) { Forget(m_allRewardVideoListeners, nADID); }

void ADMgr::AddIntersititialListener(int nADID, OnInterstitialDidCloseCallback listener) {
  Forget(m_allInterstitialListeners, nADID);
  m_allInterstitialListeners.push_back({nADID, std::move(listener)});
}

int ADMgr::AddAdFillChangedListener(OnAdFillChangedCallback listener) {
  // The counter only goes up, so removing an old id does not hit a listener added later.
  m_allAdFillListeners[++m_currentAdFillListenerID] = std::move(listener);
  return m_currentAdFillListenerID;
}

void ADMgr::RemoveAdFillChangedListener(int id) { m_allAdFillListeners.erase(id); }

void ADMgr::TellFillListeners(AdType adType) {
  // The loop runs over a copy, so a listener may add or remove others. One removed meanwhile is
  // skipped by the lookup, and one added meanwhile is first called at the next change.
  for (const auto& [id, listener] : std::map(m_allAdFillListeners)) {
    if (listener && m_allAdFillListeners.contains(id)) listener(adType);
  }
}

}  // namespace patience
