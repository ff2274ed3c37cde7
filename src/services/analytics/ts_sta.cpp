/*
 * Forwards analytics calls to the host through `kNativeAnalytics`, while `TsSta` keeps a copy of
 * the start values for the rest of the game. Either `Start` has to run first: `IsStarted` and
 * `GetAppId` depend on the stored id. Only the long form also sets the A/B group and its parts,
 * from which `IsABVersionOn` and `GetAppVersionOfABVersion` answer without asking the host.
 */
#include "services/analytics/ts_sta.h"

#include "services/bridge/native_class.h"

namespace patience {

void TsSta_Android::Start(std::string_view appId, std::string_view deviceId,
                          std::string_view abtest, std::string_view version,
                          std::string_view extra) {
  kNativeAnalytics.Call("startV2", appId, deviceId, abtest, version, extra);
}

void TsSta_Android::Start(std::string_view appId) { kNativeAnalytics.Call("start", appId); }

int TsSta_Android::GetAppOpenDays() { return kNativeAnalytics.Call<int>("getAppOpenDays"); }

int TsSta_Android::GetAppOpenDaysCont() { return kNativeAnalytics.Call<int>("getAppOpenDaysCont"); }

void TsSta_Android::ClientPushAwoke(NoticeType type, double time, double awakeTime) {
  // The enum's number is what the host receives, counted from `DailyChallenge` as 1, so a new kind
  // must not shift the existing ones.
  kNativeAnalytics.Call("clientPushAwoke", static_cast<int>(type), time, awakeTime);
}

std::string TsSta_Android::GetToken(int adId, int levelId) {
  return kNativeAnalytics.Call<std::string>("getToken", adId, levelId);
}

void TsSta_Android::OnAdPresent(std::string_view token, AdType adType, bool shown) {
  // This `AdType` counts from 0 and is not the flag set of `TsAd`: an interstitial is 2 here and 8
  // there, so convert by name, not by number.
  kNativeAnalytics.Call("onAdPresentByToken", token, static_cast<int>(adType), shown);
}

void TsSta_Android::OnPlayLevel(int levelId, std::string_view extra) {
  kNativeAnalytics.Call("onPlayLevel", levelId, extra);
}

void TsSta_Android::OnLevelEnd(int levelId, bool passed, int moves, std::string_view extra) {
  kNativeAnalytics.Call("onLevelEnd", levelId, passed, moves, extra);
}

void TsSta_Android::OnEvent(int eventId, int levelId, std::string_view extra) {
  kNativeAnalytics.Call("onEvent", eventId, levelId, extra);
}

void TsSta_Android::OnUserData(std::string_view json) { kNativeAnalytics.Call("onUserData", json); }

void TsSta_Android::LogTestData(std::string_view json) {
  kNativeAnalytics.Call("logTestData", json);
}

void TsSta::Start(std::string_view appId, std::string_view deviceId, std::string_view abtest,
                  std::string_view version, std::string_view extra) {
  sAppId = std::string(appId);
  sABVersion = std::string(abtest);
  sAppVersion = std::string(version);
  // Split once here, so it must be renewed whenever `sABVersion` is, or the two disagree.
  sABVersionParts = Split(abtest, '.');
  TsSta_Android::Start(appId, deviceId, abtest, version, extra);
}

void TsSta::Start(std::string_view appId) {
  // The version, the group and its parts keep their earlier values, which are empty if the long
  // form never ran.
  sAppId = std::string(appId);
  TsSta_Android::Start(appId);
}

bool TsSta::IsABVersionOn(int index) {
  return index >= 0 && index < std::ssize(*sABVersionParts) && (*sABVersionParts)[index] == "1";
}

std::string TsSta::GetAppVersionOfABVersion() {
  constexpr std::size_t kVersionParts = 3;
  if (sABVersionParts->size() < kVersionParts) return "";
  return Join(std::span(*sABVersionParts).first(kVersionParts), ".");
}

}  // namespace patience
