/*
 * Translates moments of the game and of its ads into attribution events. `Launch` sends the launch
 * event and subscribes to the ad events of `TsAd`; the game calls the other public methods as play
 * goes on. Apart from the launch, each moment names a remote setting that holds its event token,
 * and `Track` sends it.
 */
#include "services/analytics/vo_adjust.h"

#include "data/config/vo_app_config.h"
#include "data/config/vo_game_config.h"
#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/analytics/sdk_adjust.h"
#include "services/service_settings.h"

namespace patience {
namespace {

// A kind that is not in the table, such as `Splash` or `Hbanner`, is presented without an event.
constexpr std::pair<TsAd::AdType, std::string_view> kPresentKeys[] = {
    {TsAd::AdType::Banner, "adjust_banner_present"},
    {TsAd::AdType::Bbanner, "adjust_bb_present"},
    {TsAd::AdType::Interstitial, "adjust_full_present"},
    {TsAd::AdType::RewardedVideo, "adjust_video_present"},
    {TsAd::AdType::Native, "adjust_native_present"},
};

void Track(std::string_view remoteKey) {
  const std::string token = VoAppConfig::GetGameFunctionSettingString(remoteKey, "");
  // A moment without a configured token is skipped silently, so remote settings can switch each
  // one on or off.
  if (!token.empty()) SDKAdjust_Android::AdjustTrackEvent(token);
}

}  // namespace

void VoAdjust::Launch() {
  // Sets the flag and reads its old value in one step. A second launch would otherwise add the
  // listeners again and count each ad twice.
  if (std::exchange(*sLaunched, true)) return;
  const std::string group = Prefs().GetString(VoGameConfig::kABVersionKey);
  SDKAdjust_Android::AdjustTrackEventCallback(
      VoAppConfig::GetGameFunctionSettingString("adjust_launch", service_settings::kLaunchToken),
      JsonHelper::ObjectText({{"ab_version", group}}));
  TsAd::eventPresent->Add(&OnAdPresent);
  TsAd::eventReward->Add(&OnAdReward);
}

void VoAdjust::EnterGame() { Track("adjust_play_enter"); }

void VoAdjust::QuitGame() { Track("adjust_play_quit"); }

void VoAdjust::FinishGame(bool win, bool magicWandUsed) {
  // The wand matters only for a win; a lost game is reported as a failure either way.
  Track(!win ? "adjust_play_fail" : magicWandUsed ? "adjust_play_hwin" : "adjust_play_win");
}

void VoAdjust::OnAdPresent(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  for (const auto& [type, key] : kPresentKeys) {
    if (type == adType) Track(key);
  }
}

void VoAdjust::OnAdReward(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  if (adType == TsAd::AdType::RewardedVideo) Track("adjust_video_reward");
}

}  // namespace patience
