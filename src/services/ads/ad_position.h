#pragma once

/// The places in the game that ask for an ad. The ad tables have a row for each.
namespace patience::AdPosition {

inline constexpr int kBanner = 1;

// Interstitials.
inline constexpr int kResult = 6;
inline constexpr int kLostGame = 8;
inline constexpr int kLuckyWheel = 9;
inline constexpr int kPauseContinue = 23;
inline constexpr int kInsteadOfVideo = 32;
inline constexpr int kSpiderBreak = 36;
inline constexpr int kFlipCardHome = 43;
inline constexpr int kFlipCardGame = 44;
inline constexpr int kHouseAd = 45;
inline constexpr int kSplash = 46;

// Big banners.
inline constexpr int kResultBanner = 20;
inline constexpr int kPauseBanner = 21;
inline constexpr int kNativeAd = 22;  // only its token is used
inline constexpr int kQuitBanner = 33;

// Rewarded videos.
inline constexpr int kPauseVideo = 25;
inline constexpr int kCoinShop = 26;
inline constexpr int kDailyTask = 28;
inline constexpr int kDailySign = 29;
inline constexpr int kFlyBox = 31;
inline constexpr int kMagicWand = 34;
inline constexpr int kWatchVideoHome = 37;
inline constexpr int kSpinHome = 38;
inline constexpr int kWatchVideoGame = 39;
inline constexpr int kSpinGame = 40;
inline constexpr int kResultSmallMultiple = 41;
inline constexpr int kResultLargeMultiple = 42;

}  // namespace patience::AdPosition
