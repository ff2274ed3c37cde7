#pragma once

#include "data/const_data.h"
#include "framework/singleton.h"

namespace patience {

class Button;

/// Leads a new player of the older flow to one button after another.
// TODO: every offer is refused for now.
class GuideMgr final : public Halvo::TSingleton<GuideMgr> {
 public:
  bool ProcessGuideStep(ConstData::eGuideStep, Button*, bool, int, float, bool, float, float,
                        bool) {
    return false;
  }
  bool ProcessNewGuideStep(ConstData::eNewGuideStepVersion, Button*, bool, int, float, bool, float,
                           float, bool) {
    return false;
  }
  void ProcessForceGuides(ConstData::eForceGuides, Button*, bool, int, float, float, float) {}
  void SetGuideStepToKeyStep() {}
};

}  // namespace patience
