/*
 * Decides which kind of ad may fill a position now. A gate answers CoolDownTime when the position
 * is not allowed an ad, and None when it is allowed one but nothing is ready. Interstitials and
 * videos go through FillFromPolicy, which records misses by policy name; those misses choose the
 * cell that later requests search, so merely asking can change the state. RecordShow starts the
 * cool-downs that IsCoolingDown reads.
 */
#include <cmath>

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "framework/log.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/facades/ts_cb.h"
#include "services/analytics/sdk_adjust.h"
#include "shell/utils.h"

namespace patience {
namespace {

using AdType = ADMgr::AdType;
using CoolDown = AdTables::AdCoolDownPolicy::Type;

// Only past `IsOpen`, which is false while the scene is reloaded and there is no configuration.
VoGameConfig& Config() { return *Ref(VoGameConfig::current()); }

bool Fills(AdType answer) { return answer != AdType::CoolDownTime && answer != AdType::None; }

unsigned Flags(ADMgr::AdGrade grade) { return static_cast<unsigned>(grade); }

}  // namespace

int ADMgr::currentLevel() { return TruncateToInt(PlayerStorageMgr::S().totalWinCount() + 1.0); }

int ADMgr::totalPlayCount() { return PlayerStorageMgr::S().totalPlayCount(); }

const std::string& ADMgr::Placement(AdType type) {
  static const std::map<AdType, std::string> m_placementsDic{
      {AdType::BBanner, "bbanner_0"},
      {AdType::Native, "native_0"},
      {AdType::RewardedVideo, "rewardedvideo_0"},
      {AdType::Interstitial, "fullscreen_0"},
  };
  // Throws for a type without an entry, such as Banner or CrossPromotion, so callers must sort
  // those out first.
  return m_placementsDic.at(type);
}

bool ADMgr::IsOpen(int nADID) {
  return VoGameConfig::current() && Config().GetAdSwitchConfig(nADID) &&
         currentLevel() >= Config().GetAdOpenLevelConfig(nADID);
}

// Positions with the same cdName share one cool-down, and a name without a record is not cooling.
// By deals, a cdValue of 3 and a show at play count 10 hold the position back at 10, 11 and 12 and
// free it at 13.
bool ADMgr::IsCoolingDown(int nADID) const {
  const auto policy = Config().GetAdCoolDownPolicy(nADID);
  if (policy.cdType == CoolDown::Deals) {
    const auto last = m_lastAppearDeals.find(policy.cdName);
    return last != m_lastAppearDeals.end() && policy.cdValue > totalPlayCount() - last->second;
  }
  const auto last = m_lastAppearTimes.find(policy.cdName);
  return policy.cdType == CoolDown::Times && last != m_lastAppearTimes.end() &&
         policy.cdValue > last->second.SecondsSince();
}

bool ADMgr::MayInterrupt(int nADID) const {
  return IsOpen(nADID) && !TsAd::IsAdPresent() && !IsCoolingDown(nADID);
}

// The record goes to the map that IsCoolingDown reads for the same cdType; a policy of another
// type leaves none.
void ADMgr::RecordShow(int nADID) {
  const auto policy = Config().GetAdCoolDownPolicy(nADID);
  if (policy.cdType == CoolDown::Deals) m_lastAppearDeals[policy.cdName] = totalPlayCount();
  if (policy.cdType == CoolDown::Times) m_lastAppearTimes[policy.cdName] = ClockMark::Now();
}

int ADMgr::GetCoolDownTime(int nADID) {
  if (!VoGameConfig::current()) return 0;
  const auto policy = Config().GetAdCoolDownPolicy(nADID);
  const auto last = m_lastAppearTimes.find(policy.cdName);
  // A cool-down by deals gives 0 here even while it lasts. By time, a cdValue of 30 gives 18 after
  // 12 seconds and -5 after 35.
  if (policy.cdType != CoolDown::Times || last == m_lastAppearTimes.end()) return 0;
  return TruncateToInt(std::trunc(double{policy.cdValue}) - double(last->second.SecondsSince()));
}

// A game counts once the next one has begun, however often it was asked for an ad.
int ADMgr::DealsWithoutFill(const NoFills& noFills, const AdTables::AdFillPolicy& policy) {
  const auto found = noFills.find(policy.policyName);
  if (found == noFills.end()) return 0;
  const auto [lastDeal, deals] = found->second;
  // The stored count leaves out the game of the last miss. A first miss in game 7 stores {7, 0},
  // which reads as 0 during game 7 and as 1 from game 8 on; a miss in game 8 then stores {8, 1}.
  return deals + (lastDeal != 0 && lastDeal != totalPlayCount() ? 1 : 0);
}

size_t ADMgr::CellInUse(const NoFills& noFills, const AdTables::AdFillPolicy& policy) {
  std::int64_t deals = DealsWithoutFill(noFills, policy);
  size_t cell = 0;
  // Without this return, a first interval of 0 would skip the first cell.
  if (deals == 0) return cell;
  // An interval is the number of missed games spent in its cell: with intervals 2 and 3, up to 1
  // miss gives cell 0, 2 to 4 give cell 1, and 5 or more give cell 2. The result can equal the
  // number of intervals, so a policy needs one more cell than intervals, or at() in FillFromPolicy
  // can throw.
  while (cell < policy.policyIntervals.size() && (deals -= policy.policyIntervals[cell]) >= 0)
    ++cell;
  return cell;
}

AdType ADMgr::FillFromPolicy(int nADID, NoFills& noFills,
                             const std::function<AdType(const Cell&)>& fillFrom) {
  const auto policy = Config().GetAdFillPolicy(nADID);
  if (!policy) return AdType::None;
  if (policy->sortedAdPolicieCells.empty()) {
    Halvo::Log::e("No Ad Policy For AD: {0}", nADID);
    return AdType::None;
  }
  const AdType fill = fillFrom(policy->sortedAdPolicieCells.at(CellInUse(noFills, *policy)));
  if (fill == AdType::None) {
    // The count is read before the entry is overwritten, as the new lastDeal would hide the
    // earlier game that has yet to be added. A fill leaves the entry alone, so finding an ad does
    // not reset the count.
    const int deals = DealsWithoutFill(noFills, *policy);
    noFills[policy->policyName] = {totalPlayCount(), deals};
  }
  return fill;
}

std::string ADMgr::CellInUseText(int nADID, const NoFills& noFills) {
  const auto policy = VoGameConfig::current() ? Config().GetAdFillPolicy(nADID) : std::nullopt;
  if (!policy || policy->sortedAdPolicieCells.empty()) return "nil";
  return std::to_string(CellInUse(noFills, *policy) + 1);
}

std::string ADMgr::GetUsingADPolicyIndexInTest(int nADID) {
  return CellInUseText(nADID, m_videoNoFillDeals);
}

std::string ADMgr::GetUsingFullADPolicyIndexInTest(int nADID) {
  return CellInUseText(nADID, m_interNoFillDeals);
}

AdType ADMgr::GetBannerType(int nADID) {
  return !WnJni::IsLowEndDevice() && IsOpen(nADID) ? AdType::Banner : AdType::CoolDownTime;
}

AdType ADMgr::GetBBannerType(int nADID) {
  if (!IsOpen(nADID)) return AdType::CoolDownTime;
  const auto policy = Config().GetAdFillPolicy(nADID);
  if (!policy || policy->sortedAdPolicieCells.empty()) return AdType::None;
  // Big banners use just the first cell and record no misses. Types and grades are parallel lists,
  // tried in order.
  const Cell& cell = policy->sortedAdPolicieCells.front();
  for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i) {
    const AdType type = cell.sortedAdTypes[i];
    if (TsAd::HasAdWithGrades(Flags(cell.sortedAdGrades[i]), Placement(type))) return type;
  }
  return AdType::None;
}

AdType ADMgr::GetInterstitialADType(int nADID) {
  if (!MayInterrupt(nADID)) return AdType::CoolDownTime;
  return FillFromPolicy(nADID, m_interNoFillDeals,
                        [&](const Cell& cell) { return InterstitialFrom(cell, nADID); });
}

AdType ADMgr::InterstitialFrom(const Cell& cell, int nADID) {
  const std::int64_t filter = Config().GetAdPlatformFilter(nADID);
  for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i) {
    const AdType type = cell.sortedAdTypes[i];
    // The cache count ignores the grade, while the next test asks for an ad of this entry's grade.
    // A filter of -1 skips the platform test.
    if (type == AdType::Interstitial &&
        TsAd::AdCacheCount(TsAd::AdType::Interstitial) >= Config().GetAdRequireNums(nADID) &&
        TsAd::HasAdWithGrades(Flags(cell.sortedAdGrades[i]), Placement(type)) &&
        (filter == -1 || TsAd::HasAdWithPlatforms(Placement(type), filter))) {
      return type;
    }
    if (type == AdType::CrossPromotion && Fills(GetCrossPromotionADType(AdPosition::kHouseAd))) {
      return type;
    }
  }
  return AdType::None;
}

AdType ADMgr::GetCrossPromotionADType(int nADID) {
  if (!MayInterrupt(nADID)) return AdType::CoolDownTime;
  return TsCB::HasInterstitial() ? AdType::CrossPromotion : AdType::None;
}

AdType ADMgr::GetVideoADType(int nADID) {
  // IsOpen must come first, since the cool-down check reads the configuration. Reaching the daily
  // limit also answers CoolDownTime, so it is not recorded as a miss.
  if (!IsOpen(nADID) ||
      PlayerStorageMgr::S().todayWatchVideoCount() >= VoGameConfig::GetOneDayMaxVideoCount() ||
      IsCoolingDown(nADID)) {
    return AdType::CoolDownTime;
  }
  return FillFromPolicy(nADID, m_videoNoFillDeals,
                        [&](const Cell& cell) { return VideoFrom(cell); });
}

AdType ADMgr::VideoFrom(const Cell& cell) {
  std::map<AdType, int> cached;
  for (size_t i = 0; i < cell.sortedAdTypes.size(); ++i) {
    const AdType type = cell.sortedAdTypes[i];
    const unsigned grade = Flags(cell.sortedAdGrades[i]);
    const bool isVideo = type == AdType::RewardedVideo;
    // An interstitial can stand in for a video if the kInsteadOfVideo gate allows it; asking that
    // gate can itself record a miss for the interstitial policy.
    const bool qualifies = isVideo || (type == AdType::Interstitial && !SDKAdjust::IsOrganic() &&
                                       Fills(GetInterstitialADType(AdPosition::kInsteadOfVideo)));
    if (!qualifies || !TsAd::HasAdWithGrades(grade, Placement(type))) continue;
    const int required = cell.adRequireNums.at(type);
    if (required == 1) return type;
    // Counts add up over the grades of one type: with 3 required, 1 cached in the first grade and
    // 2 in the next, the second entry returns the type.
    cached[type] += TsAd::AdCacheCountWithGrades(
        isVideo ? TsAd::AdType::RewardedVideo : TsAd::AdType::Interstitial, grade);
    if (cached[type] >= required) return type;
  }
  return AdType::None;
}

AdType ADMgr::GetSplashADType(int nADID) {
  if (!MayInterrupt(nADID)) return AdType::CoolDownTime;
  const int status = TsAd::GetSplashAdStatus();
  return status > 0 ? AdType::Splash : status < 0 ? AdType::Interstitial : AdType::None;
}

ADMgr::AdGrade ADMgr::GetVideoADGrade(int nADID) {
  // This runs the whole video gate, so it can record a miss. If an interstitial stands in and no
  // rewarded video is ready, the answer is Default.
  if (!Fills(GetVideoADType(nADID))) return AdGrade::Default;
  for (const AdGrade grade : {AdGrade::Hight, AdGrade::Middle, AdGrade::Low}) {
    if (TsAd::HasRewardedVideoWithGrades(Flags(grade))) return grade;
  }
  return AdGrade::Default;
}

bool ADMgr::Ask(int nADID, AdType answer, bool recordNoFill, TsSta::AdType kind) {
  if (answer == AdType::None && recordNoFill) TsSta::OnAdPresent(Token(nADID), kind, false);
  return Fills(answer);
}

bool ADMgr::AskForABanner(int nADID, bool recordNoFill) {
  return Ask(nADID, GetBannerType(nADID), recordNoFill, TsSta::AdType::Banner);
}

bool ADMgr::AskForABBanner(int nADID, bool recordNoFill) {
  return Ask(nADID, GetBBannerType(nADID), recordNoFill, TsSta::AdType::Bbanner);
}

bool ADMgr::AskForAnInterstitial(int nADID, bool recordNoFill) {
  return Ask(nADID, GetInterstitialADType(nADID), recordNoFill, TsSta::AdType::Interstitial);
}

bool ADMgr::AskForAVideo(int nADID, bool recordNoFill) {
  return Ask(nADID, GetVideoADType(nADID), recordNoFill, TsSta::AdType::Rewardedvideo);
}

}  // namespace patience
