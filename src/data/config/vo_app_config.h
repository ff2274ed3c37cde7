#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace patience {

/// The host's remote configuration. Nothing is cached; an unknown key answers the default.
struct VoAppConfig_Android {
  static bool GetGameFunctionSettingBool(std::string_view key, bool defaultValue);
  static float GetGameFunctionSettingFloat(std::string_view key, float defaultValue);
  static std::string GetGameFunctionSettingString(std::string_view key,
                                                  std::string_view defaultValue);
};

struct VoAppConfig : VoAppConfig_Android {
  using VoAppConfig_Android::GetGameFunctionSettingString;
  /// Without a default, an empty answer is none.
  static std::optional<std::string> GetGameFunctionSettingString(std::string_view key,
                                                                 std::nullopt_t);
  /// The float setting, truncated toward zero.
  static int GetGameFunctionSettingInt(std::string_view key, int defaultValue);
};

}  // namespace patience
