/*
 * Hands buttons of the shop and the bag to the onboarding guide, under a step from its first list
 * and one from its second. The three button offers differ only in step and Manner and share Offer;
 * OfferClose goes through the top bar instead.
 */
#include "rewards/shop/shop_guides.h"

#include "data/storage/player_storage_mgr.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/guide/guide_mgr.h"

namespace patience::shop_guides {
namespace {

using First = ConstData::eGuideStep;
using Second = ConstData::eNewGuideStepVersion;

constexpr int kMaskAlpha = 10;
constexpr float kCloseDelay = 0.8f;

struct Manner {
  float delay = 0;
  bool pulse = false;
  bool keepWorldPosition = false;
};

void Offer(Step step, Button& target, Manner manner) {
  auto& guide = GuideMgr::S();
  guide.ProcessGuideStep(step.inFirstList, &target, true, kMaskAlpha, manner.delay, manner.pulse, 0,
                         0, manner.keepWorldPosition);
  guide.ProcessNewGuideStep(step.inSecondList, &target, true, kMaskAlpha, manner.delay,
                            manner.pulse, 0, 0, manner.keepWorldPosition);
}

}  // namespace

bool HasEntered(const Halvo::Params& param, Halvo::eUIClassName panel) {
  // A missing value gives an empty optional, which equals no panel.
  return param.Get<Halvo::eUIClassName>(0) == panel;
}

bool IsFinished() {
  const int step = PlayerStorageMgr::S().guideStep();
  // The end of either list is enough.
  return step == static_cast<int>(First::End) || step == static_cast<int>(Second::End);
}

void OfferBuyCard(Button& buy) {
  Offer({First::BuyOneCard, Second::BuyOneCard}, buy, {.pulse = true, .keepWorldPosition = true});
}

void OfferBuyAnimation(Button& price) {
  Offer({First::BuyOneAnimation, Second::BuyOneAnimation}, price, {.pulse = true});
}

void OfferChooseBackground(Button& cell) {
  Offer({First::ChooseDefaultBG, Second::ChooseDefaultBG}, cell, {.delay = 0.3f});
}

// The step is taken by value, as the coroutine reads it after the caller has gone on.
Routine OfferClose(Step step) {
  co_await NextFrame();
  // Looked up after the wait; without a top bar nothing is offered.
  if (TopPanel* bar = TopPanel::Find()) {
    bar->GuideForceClickClose(step.inFirstList, kCloseDelay);
    bar->NewGuideForceClickClose(step.inSecondList, kCloseDelay);
  }
}

}  // namespace patience::shop_guides
