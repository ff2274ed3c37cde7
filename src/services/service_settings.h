#pragma once

#include <array>
#include <string>
#include <string_view>

/// What a publisher sets for the services behind the game. The addresses come from the host
/// (docs/host.md); the attribution service's event tokens are set here.
namespace patience::service_settings {

/// The game server's origin; empty when there is no server.
std::string ServerAddress();
/// The origins of the attribution service's tracking links.
std::string ImpressionEndpoint();
std::string ClickEndpoint();
/// The page that a shared message links to, and the recipient of feedback; both may be empty.
std::string ShareLink();
std::string SupportAddress();
/// The origin of the store's pages (empty when there is none), and this game's id there.
std::string StoreEndpoint();
std::string PackageId();
/// The game on the cross-promotion poster, and the attribution service's tracker for that poster.
std::string PromotedPackageId();
std::string PromotionTracker();

inline constexpr std::string_view kLaunchToken = "launch";
inline constexpr std::string_view kBannerShownToken = "adbann";
inline constexpr std::string_view kInterstitialShownToken = "adfull";
inline constexpr std::string_view kVideoCompletedToken = "advide";
inline constexpr std::array<std::string_view, 6> kLevelPassedTokens{"lvl003", "lvl005", "lvl010",
                                                                    "lvl020", "lvl030", "lvl050"};
inline constexpr std::array<std::string_view, 10> kLoginTokens{
    "day002", "day003", "day004", "day005", "day006",
    "day007", "day008", "day009", "day010", "day014"};

}  // namespace patience::service_settings
