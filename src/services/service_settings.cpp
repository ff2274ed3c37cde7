#include "services/service_settings.h"

#include "data/vo_app_config.h"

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

}  // namespace patience::service_settings
