/*
 * Forwards setting lookups to the host's native configuration class and adds two conveniences on
 * top: texts that may be absent, and whole numbers.
 */
#include "data/config/vo_app_config.h"

#include "engine/io/strings.h"
#include "services/bridge/native_class.h"

namespace patience {

bool VoAppConfig_Android::GetGameFunctionSettingBool(std::string_view key, bool defaultValue) {
  return kNativeAppConfig.Call<bool>("getGameFunctionSettingBool", key, defaultValue);
}

float VoAppConfig_Android::GetGameFunctionSettingFloat(std::string_view key, float defaultValue) {
  return kNativeAppConfig.Call<float>("getGameFunctionSettingFloat", key, defaultValue);
}

std::string VoAppConfig_Android::GetGameFunctionSettingString(std::string_view key,
                                                              std::string_view defaultValue) {
  return kNativeAppConfig.Call<std::string>("getGameFunctionSettingString", key, defaultValue);
}

std::optional<std::string> VoAppConfig::GetGameFunctionSettingString(std::string_view key,
                                                                     std::nullopt_t) {
  // The empty default makes an unknown key and a key set to empty text look alike; both answer
  // none.
  std::string value = GetGameFunctionSettingString(key, "");
  if (value.empty()) return std::nullopt;
  return value;
}

int VoAppConfig::GetGameFunctionSettingInt(std::string_view key, int defaultValue) {
  // Whole numbers travel as floats, the default included, so they are exact only up to 16777216 in
  // size. A setting of 2.9 answers 2.
  return TruncateToInt(GetGameFunctionSettingFloat(key, static_cast<float>(defaultValue)));
}

}  // namespace patience
