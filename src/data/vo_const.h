/*
 * Fixes the bundle names in one place. `VoResourcesLoader` matches a name against folders on disk,
 * so changing one here means renaming its folder or mapping it in `abNameToResName`.
 */
#pragma once

#include <string_view>

/// The names of the asset bundles.
namespace patience::VoConst {

inline constexpr std::string_view kABDatas = "datas";
inline constexpr std::string_view kAssetBundleGameBackgroundUI = "gamebg";
inline constexpr std::string_view kAssetBundleLevelTrophyIcons = "leveltrophyicons";
inline constexpr std::string_view kAssetBundleLevelTrophyIconsHigher = "leveltrophyiconshigher";
inline constexpr std::string_view kAssetBundleBonusBox = "bonusbox";
inline constexpr std::string_view kABCrossPromotion = "crosspromotion";

}  // namespace patience::VoConst
