#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/config/ad_tables.h"
#include "framework/singleton.h"
#include "services/ads/ad_position.h"
#include "services/ads/facades/ts_ad.h"
#include "services/analytics/ts_sta.h"
#include "services/bridge/wn_jni.h"
#include "shell/clock_mark.h"

namespace patience {

/// The one entry through which the game asks for ads, by `AdPosition`. It decides by the ad policy
/// (ad_mgr_gates.cpp), shows full-screen ads and hands out their results (ad_mgr.cpp), and keeps
/// the banners (ad_mgr_banners.cpp). Nothing of it is stored.
class ADMgr final : public Halvo::TSingleton<ADMgr> {
 public:
  using AdType = AdFillType;
  using AdGrade = AdFillGrade;
  // A listener that may outlive its owner is passed through the owner's `Guard`.
  using OnRewardVideoCallback = std::function<void(bool result, AdType adType)>;
  using OnInterstitialDidCloseCallback = Action;
  using OnAdFillChangedCallback = std::function<void(AdType adType)>;

  /// How long the overlay is up before an interstitial, and before a video.
  static constexpr float kInterstitialLoading = 0.3f;
  static constexpr float kVideoLoading = 0.6f;

  ADMgr();

  /// A full-screen ad, or its overlay, is on screen.
  bool m_adIsPresenting = false;
  bool GetAdIsPresenting() const { return m_adIsPresenting; }
  void SetAdIsPresenting(bool presenting) { m_adIsPresenting = presenting; }

  static int currentLevel();
  static int totalPlayCount();

  // The gates: what would fill a position now.
  AdType GetBannerType(int nADID);
  AdType GetBBannerType(int nADID);
  AdType GetInterstitialADType(int nADID);
  AdType GetCrossPromotionADType(int nADID);
  AdType GetVideoADType(int nADID);
  AdType GetSplashADType(int nADID);

  // Whether anything would. With `recordNoFill`, an allowed request that finds no ad is reported.
  bool AskForABanner(int nADID, bool recordNoFill = false);
  bool AskForABBanner(int nADID, bool recordNoFill = false);
  bool AskForAnInterstitial(int nADID, bool recordNoFill = false);
  bool AskForAVideo(int nADID, bool recordNoFill = false);

  AdGrade GetVideoADGrade(int nADID);
  /// Seconds left of a cool-down by time; zero or less when it is over.
  int GetCoolDownTime(int nADID);
  /// For the developer's displays: the number of the fill policy's cell in use, or "nil".
  std::string GetUsingADPolicyIndexInTest(int nADID);
  std::string GetUsingFullADPolicyIndexInTest(int nADID);

  // True when the ad was requested; it comes a little later.
  bool ShowInterstitialAD(int nADID, float loadingDuration = kInterstitialLoading);
  bool ShowCrossPromotion(int nADID, float loadingDuration);
  bool ShowVideoAD(int nADID, bool showNoAdAlert);
  bool ShowSplash(int nADID, bool mixInterstitial);

  // One listener waits for each position; the one added last gets the next result, once.
  void AddRewardVideoListener(int nADID, OnRewardVideoCallback listener);
  void RemoveRewardVideoListener(int nADID);
  void AddIntersititialListener(int nADID, OnInterstitialDidCloseCallback listener);
  /// Told whenever interstitials or videos may have become available, or ceased to be.
  int AddAdFillChangedListener(OnAdFillChangedCallback listener);
  void RemoveAdFillChangedListener(int id);

  // Pauses nest, up to four deep.
  void ShowBanner(int nADID);
  void HideBanner();
  void PauseBanner();
  void ResumeBanner();
  void ShowBbanner(int nADID, float x, float y, float w, float h);
  void HideBbanner();
  void PauseBbanner();
  void ResumeBbanner();

 private:
  using Cell = AdTables::AdFillPolicyCell;

  template <class Callback>
  struct ListenerGroup {
    int adId;
    Callback listener;
  };
  using RewardVideoListenerGroup = ListenerGroup<OnRewardVideoCallback>;
  using InterstitialListenerGroup = ListenerGroup<OnInterstitialDidCloseCallback>;

  /// The games in which a fill policy found no ad; they move it on to its later cells.
  struct NoFill {
    int lastDeal = 0;
    int deals = 0;
  };
  using NoFills = std::map<std::string, NoFill>;  // by policy name

  static const std::string& Placement(AdType type);
  static std::string Token(int nADID) { return TsSta::GetToken(nADID, currentLevel()); }

  static bool IsOpen(int nADID);
  bool IsCoolingDown(int nADID) const;
  bool MayInterrupt(int nADID) const;
  void RecordShow(int nADID);
  static bool Ask(int nADID, AdType answer, bool recordNoFill, TsSta::AdType kind);
  static int DealsWithoutFill(const NoFills& noFills, const AdTables::AdFillPolicy& policy);
  static size_t CellInUse(const NoFills& noFills, const AdTables::AdFillPolicy& policy);
  static std::string CellInUseText(int nADID, const NoFills& noFills);
  static AdType FillFromPolicy(int nADID, NoFills& noFills,
                               const std::function<AdType(const Cell&)>& fillFrom);
  AdType InterstitialFrom(const Cell& cell, int nADID);
  AdType VideoFrom(const Cell& cell);

  void _ShowInterstitialOnly(const std::string& token, float duration, std::int64_t platform,
                             float loadingDuration);
  void _ShowInterstitialOnly2(const std::string& token, float duration, std::int64_t platform);
  void StopWaitingForVideo();
  void OnVideoDismiss(bool result);
  void OnInterstitialAltVideoDismiss();
  void OnInterstitialDismiss();
  void OnCrossPromotionAltFullDismiss();
  void OnCrossPromotionDismiss();
  void AdPresentCallback() {}
  void AdDismissCallback(TsAd::AdType adType, const TsAd::Text& token, const TsAd::Text& platform);
  void AdLoadCallback(TsAd::AdType adType, const TsAd::Text& token, const TsAd::Text& platform);
  void TellFillListeners(AdType adType);

  WnBannerData m_bannerData;
  int m_bannerPausingCount = 0;
  AdType m_currentBBannerType = AdType::None;
  int m_bbannerPausingCount = 0;

  std::map<std::string, ClockMark> m_lastAppearTimes;  // by cool-down name
  std::map<std::string, int> m_lastAppearDeals;
  NoFills m_videoNoFillDeals;
  NoFills m_interNoFillDeals;

  std::vector<RewardVideoListenerGroup> m_allRewardVideoListeners;
  std::vector<InterstitialListenerGroup> m_allInterstitialListeners;
  int m_currentAdFillListenerID = 0;
  std::map<int, OnAdFillChangedCallback> m_allAdFillListeners;
};

}  // namespace patience
