/*
 * Looks up each setting in the app config by its key, with a fallback for a key that is not set.
 * Nothing is cached here, so a caller gets what the config holds at the time of the call.
 */
#include "services/service_settings.h"

#include "data/config/vo_app_config.h"

namespace patience::service_settings {

std::string ServerAddress() {
  return VoAppConfig::GetGameFunctionSettingString("server_address", "");
}

// The ".invalid" domain never resolves.
std::string ImpressionEndpoint() {
  return VoAppConfig::GetGameFunctionSettingString("impression_endpoint",
                                                   "https://impressions.invalid");
}

std::string ClickEndpoint() {
  return VoAppConfig::GetGameFunctionSettingString("click_endpoint", "https://clicks.invalid");
}

std::string ShareLink() { return VoAppConfig::GetGameFunctionSettingString("share_link", ""); }

std::string SupportAddress() {
  return VoAppConfig::GetGameFunctionSettingString("support_address", "");
}

std::string StoreEndpoint() {
  return VoAppConfig::GetGameFunctionSettingString("store_endpoint", "");
}

// The fallback is not empty, nor are those of the two promotion settings below, so an emptiness
// test cannot tell whether the host set them.
std::string PackageId() {
  return VoAppConfig::GetGameFunctionSettingString("package_id", "patience");
}

std::string PromotedPackageId() {
  return VoAppConfig::GetGameFunctionSettingString("promoted_package_id", "pondarvelmiso");
}

std::string PromotionTracker() {
  return VoAppConfig::GetGameFunctionSettingString("promotion_tracker", "poster1");
}

}  // namespace patience::service_settings
