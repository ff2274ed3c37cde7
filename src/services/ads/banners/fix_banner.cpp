/*
 * Makes room for the banner once before the first frame, except on low-end devices, for which
 * ADMgr::GetBannerType allows no banner.
 */
#include "services/ads/banners/fix_banner.h"

#include "engine/scene/node.h"
#include "services/bridge/wn_jni.h"

namespace patience {

void FixBanner::OnFirstFrame() {
  if (!WnJni::IsLowEndDevice()) Fix();
}

void FixBanner::Fix() {
  Node& element = node();
  const Vec2 banner(0, WnJni::GetAdHeight());
  const bool stretched = element.anchorMin == Vec2(0, 0) && element.anchorMax == Vec2(1, 1);
  if (bannerPosition == BannerPosition::Top) {
    if (stretched) element.SetOffsets(element.OffsetMin(), element.OffsetMax() - banner);
  } else if (stretched) {
    // Raising just the lower edge shrinks a stretched node instead of moving it.
    element.SetOffsets(element.OffsetMin() + banner, element.OffsetMax());
  } else {
    element.anchoredPosition += banner;
  }
}

}  // namespace patience
