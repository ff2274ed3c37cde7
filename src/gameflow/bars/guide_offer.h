#pragma once

#include "gameflow/guide/guide_mgr.h"

namespace patience {

/// How a bar lets the guide point at one of its buttons, which afterwards goes back to its place.
struct GuideOffer {
  static constexpr int kMaskAlpha = 180;

  Button* target;
  float maskDelay = 0.5f;
  bool pulse = true;
  float handOffsetX = 0;

  /// Whether the step is the one that is due, and so will show.
  bool operator()(ConstData::eGuideStep step) const {
    return GuideMgr::S().ProcessGuideStep(step, target, true, kMaskAlpha, maskDelay, pulse,
                                          handOffsetX, 0, true);
  }
  bool operator()(ConstData::eNewGuideStepVersion step) const {
    return GuideMgr::S().ProcessNewGuideStep(step, target, true, kMaskAlpha, maskDelay, pulse,
                                             handOffsetX, 0, true);
  }
};

}  // namespace patience
