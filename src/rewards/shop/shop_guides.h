#pragma once

#include "data/const_data.h"
#include "engine/scene/routine.h"
#include "framework/event_system.h"
#include "framework/ui_class_name.h"

namespace patience {

class Button;

/// Where the onboarding guide passes through the shop and the bag. Each step has a number in both
/// of the guide's lists, and shows only when it is the player's next.
namespace shop_guides {

struct Step {
  ConstData::eGuideStep inFirstList;
  ConstData::eNewGuideStepVersion inSecondList;
};

/// Whether these are the values of `EnterPanelOver` for that panel.
bool HasEntered(const Halvo::Params& param, Halvo::eUIClassName panel);
bool IsFinished();

void OfferBuyCard(Button& buy);
void OfferBuyAnimation(Button& price);
void OfferChooseBackground(Button& cell);
/// Points at the top bar's close button a frame from now, when the step before has been stored.
Routine OfferClose(Step step);

}  // namespace shop_guides
}  // namespace patience
