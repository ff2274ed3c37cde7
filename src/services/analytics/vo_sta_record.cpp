/*
 * Sends progress, login and ad events to Facebook, Firebase and Adjust. A level or day count goes
 * to all three, but only when it is one of the listed milestones. Ad events go to Adjust alone,
 * behind a check of the player's network. The last count of open days handled is kept in the
 * preferences, which stops a second report on the same day count.
 */
#include "services/analytics/vo_sta_record.h"

#include <algorithm>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/ads/facades/ts_ad.h"
#include "services/analytics/sdk_adjust.h"
#include "services/analytics/ts_facebook.h"
#include "services/analytics/ts_firebase.h"

namespace patience {
namespace {

constexpr std::string_view kLastOpenDaysKey = "VoStaRecord_lastOpenDays";

// The position of `value` in `milestones` picks the token, so both arrays must keep the same
// order; the shared N rejects arrays of different lengths at compile time. Level 10 is at index 2,
// so it sends "level10" and tokens[2], while level 11 sends nothing.
template <std::size_t N>
void ReportMilestone(std::string_view kind, int value, const std::array<int, N>& milestones,
                     const std::array<std::string_view, N>& tokens) {
  const auto found = std::ranges::find(milestones, value);
  if (found == milestones.end()) return;
  const std::string eventId = fmt::format("{}{}", kind, value);
  TsFacebook::LogEvent(eventId, "");
  TsFirebase::AnalyticsLogEvent(eventId, "");
  SDKAdjust_Android::AdjustTrackEvent(tokens[found - milestones.begin()]);
}

void TrackForSocialPlayer(std::string_view token) {
  if (SDKAdjust::IsFacebookNetwork()) SDKAdjust_Android::AdjustTrackEvent(token);
}

}  // namespace

void VoStaRecord::ShowAD(bool show, bool top, const std::optional<std::string>& token,
                         VoStaBannerTracker tracker) {
  WnJni::ShowAD(show, top, token, static_cast<int>(tracker));
}

void VoStaRecord::ShowNativeAd(const std::optional<std::string>& theme, std::string_view token) {
  TsAd::ShowNativeAd(theme, token);
}

void VoStaRecord::OnEventLevelPassed(int levelId) {
  ReportMilestone("level", levelId, nSdkEventLevelPassed, eAdjustLevelPassedTokens);
}

// The count is stored whether or not it is a milestone, and only after the report. If the game
// dies in between, the next launch reports that day again.
void VoStaRecord::OnEventAppOpen() {
  const int days = TsSta::GetAppOpenDays();
  if (days == LastOpenDays()) return;
  TsSta::GetAppOpenDaysCont();
  ReportMilestone("day", days, nSdkEventLogins, eAdjustLoginTokens);
  SetLastOpenDays(days);
}

void VoStaRecord::OnEventAdPresent(TsSta::AdType adType) {
  if (adType == TsSta::AdType::Banner) {
    TrackForSocialPlayer(service_settings::kBannerShownToken);
  } else if (adType == TsSta::AdType::Interstitial) {
    TrackForSocialPlayer(service_settings::kInterstitialShownToken);
  }
}

void VoStaRecord::OnEventAdRewarded(TsSta::AdType adType) {
  if (adType == TsSta::AdType::Rewardedvideo) {
    TrackForSocialPlayer(service_settings::kVideoCompletedToken);
  }
}

void VoStaRecord::ReportEvent(int eventID, std::string_view jsonParamName, std::string_view extra) {
  if (jsonParamName.empty() || extra.empty()) return;
  TsSta::OnEvent(eventID, TsSta::kNoLevel, JsonHelper::ObjectText({{jsonParamName, extra}}));
}

int VoStaRecord::LastOpenDays() { return Prefs().GetInt(kLastOpenDaysKey); }

// An unchanged count returns early, which spares a write of the preferences.
void VoStaRecord::SetLastOpenDays(int days) {
  if (days == LastOpenDays()) return;
  Prefs().SetInt(kLastOpenDaysKey, days);
  Prefs().Save();
}

}  // namespace patience
