#pragma once

namespace patience {

/// What fills an ad position: the answer of the ad manager's gates, and an entry of a fill policy.
/// The game knows it as `ADMgr::AdType`.
enum class AdFillType {
  CoolDownTime = -1,  // not allowed now
  None,               // allowed, but nothing fills it
  Banner,
  Interstitial,
  RewardedVideo,
  BBanner,
  Native,
  CrossPromotion,
  Splash,
};

/// Flags for how well an ad pays; `Default` is any. The game knows it as `ADMgr::AdGrade`.
enum class AdFillGrade { Default = 0, Hight = 1, Middle = 2, Low = 4 };

}  // namespace patience
