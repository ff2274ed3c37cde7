#pragma once

#include <string_view>

/// The full names of the host's native classes, on which the game and its host agree.
namespace patience::native_classes {

inline constexpr std::string_view kDevice = "com.cocos2d.tesmo.template.WnJni";
inline constexpr std::string_view kGameShow = "com.pralu.tesmogameshow.TesmoGameShow";
inline constexpr std::string_view kAnalytics = "com.pralu.tesmogameshow.TesmoSta";
inline constexpr std::string_view kAppConfig = "com.pralu.tesmogameshow.AppConfig";
inline constexpr std::string_view kEventLog = "com.cocos2d.tesmo.template.VeltaFirebase";
inline constexpr std::string_view kSocial = "com.cocos2d.tesmo.template.VeltaFB";
inline constexpr std::string_view kAttribution = "com.velta.tesmo.VeltaAdjust";
inline constexpr std::string_view kShare = "com.cocos2d.tesmo.template.VeltaShare";

}  // namespace patience::native_classes
