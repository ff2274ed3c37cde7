#pragma once

#include "data/const_data.h"
#include "framework/singleton.h"

namespace patience {

class Button;

/// Leads a new player of the older flow to one button after another. Screens offer every step that
/// can concern them, and only the stored one shows. See `GuideDialog` for the arguments.
class GuideMgr final : public Halvo::TSingleton<GuideMgr> {
 public:
  /// These two answer whether the guide will show. A refusal may store another step as due.
  bool ProcessGuideStep(ConstData::eGuideStep eGuideStep, Button* targetButton, bool bRevertTarget,
                        int maskAlpha, float fDelayShowMask, bool bScaleAnimation,
                        float fHandOffsetX, float fHandOffsetY, bool bWorldPositionStay);
  bool ProcessNewGuideStep(ConstData::eNewGuideStepVersion eNewGuideStep, Button* targetButton,
                           bool bRevertTarget, int maskAlpha, float fDelayShowMask,
                           bool bScaleAnimation, float fHandOffsetX, float fHandOffsetY,
                           bool bWorldPositionStay);
  /// Each forced guide shows until it has been followed once.
  void ProcessForceGuides(ConstData::eForceGuides eForceGuideID, Button* targetButton,
                          bool bRevertTarget, int maskAlpha, float fDelayShowMask,
                          float fHandOffsetX, float fHandOffsetY);

  /// At start-up: moves a step that was left half-way to one that the home screen offers.
  void SetGuideStepToKeyStep();
};

}  // namespace patience
