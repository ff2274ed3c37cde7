/*
 * Shows, hides and holds back the bottom banner and the big banner. Requests for the bottom banner
 * go out through VoStaRecord::ShowAD, while the big banner is filled by a native ad or a bbanner
 * through TsAd. Each banner has its own pause count, and only the outermost pause and the resume
 * that brings the count back to zero act on the ad.
 */
#include "data/config/vo_game_config.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/vo_sta_record.h"

namespace patience {
namespace {

constexpr int kDeepestPause = 4;
constexpr int kNativeTheme = 2;

/// Counts a pause; true for the outermost one.
bool BeginPause(int& count) { return count < kDeepestPause && count++ == 0; }

/// True when that ended the outermost pause.
bool EndPause(int& count) { return count > 0 && --count == 0; }

void Repeat(const WnBannerData& request, bool show) {
  if (!request.visible) return;
  VoStaRecord::ShowAD(show, request.top, request.token,
                      static_cast<VoStaBannerTracker>(request.tracker));
}

}  // namespace

void ADMgr::ShowBanner(int nADID) {
  VoStaRecord::ShowAD(true, false, Token(nADID), VoStaBannerTracker::Banner);
}

void ADMgr::HideBanner() {
  VoStaRecord::ShowAD(false, false, std::nullopt, VoStaBannerTracker::Banner);
}

void ADMgr::PauseBanner() {
  if (!BeginPause(m_bannerPausingCount)) return;
  // The request is copied before the hide is sent, so that the resume can repeat it as it stood;
  // if no banner was visible then, neither step sends anything.
  m_bannerData = *WnJni::banner;
  Repeat(m_bannerData, false);
}

void ADMgr::ResumeBanner() {
  if (EndPause(m_bannerPausingCount)) Repeat(m_bannerData, true);
}

void ADMgr::ShowBbanner(int nADID, float x, float y, float w, float h) {
  // The type is kept because pausing and resuming must address the same kind of ad; with
  // CoolDownTime or None nothing is shown.
  m_currentBBannerType = GetBBannerType(nADID);
  if (m_currentBBannerType == AdType::Native) {
    TsAd::SetNativeAdRect(x, y, w, h);
    TsAd::ShowNativeAd(VoGameConfig::GetNativeThemeById(kNativeTheme),
                       Token(AdPosition::kNativeAd));
  } else if (m_currentBBannerType == AdType::BBanner) {
    TsAd::ShowBbanner(Token(nADID), x, y, w, h, Placement(AdType::BBanner), true);
  }
}

void ADMgr::HideBbanner() {
  TsAd::HideBbanner(Placement(AdType::BBanner), true);
  TsAd::HideNativeAd(true);
  // With None, a resume that is still due shows nothing.
  m_currentBBannerType = AdType::None;
}

void ADMgr::PauseBbanner() {
  if (!BeginPause(m_bbannerPausingCount)) return;
  if (m_currentBBannerType == AdType::Native) TsAd::HideNativeAd(false);
  if (m_currentBBannerType == AdType::BBanner) TsAd::HideBbanner(Placement(AdType::BBanner), false);
}

void ADMgr::ResumeBbanner() {
  if (!EndPause(m_bbannerPausingCount)) return;
  if (m_currentBBannerType == AdType::Native) TsAd::ShowNativeAd("", "");
  if (m_currentBBannerType == AdType::BBanner) TsAd::ResumeBbanner(Placement(AdType::BBanner), "");
}

}  // namespace patience
