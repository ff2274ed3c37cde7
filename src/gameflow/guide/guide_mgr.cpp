/*
 * Decides whether a guide step may show now and, if so, opens the overlay on its button. An offer
 * goes through only while its step is the stored one and no row of the refusals table applies. A
 * row that names another step stores it, so a refused offer can still move the guide on, ready for
 * a later offer. Forced guides skip the stored step and the tables and ask DataManager instead.
 * The start-up correction uses the same lookup with a table of its own.
 */
#include "gameflow/guide/guide_mgr.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "framework/timer/timer.h"
#include "gameflow/guide/guide_dialog.h"
#include "rewards/shop/shop_item.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using First = ConstData::eGuideStep;
using Second = ConstData::eNewGuideStepVersion;

constexpr float kOpenDelay = 0.01f;
// Ownership and price are both looked up by this number, so the steps about an animation concern
// this one only.
constexpr int kGuidedAnimation = 1;

/// A step of either list, as it is stored.
struct Step {
  // Only the number is kept, not the list it came from. Storage and both tables tell steps apart
  // by that number alone, so a number used in both lists would match the rows of both.
  constexpr Step(First step) : number(static_cast<int>(step)) {}
  constexpr Step(Second step) : number(static_cast<int>(step)) {}

  bool IsStored() const { return PlayerStorageMgr::S().guideStep() == number; }
  void Store() const { PlayerStorageMgr::S().set_guideStep(number); }

  int number;
};

bool Always() { return true; }
bool HasWonTwice() { return PlayerStorageMgr::S().totalWinCount() >= 2; }
bool OwnsAnimation() {
  return Prefs().GetInt(ShopItemWinAnimation::OpenKey(kGuidedAnimation)) != 0;
}
bool CannotBuyAnimation() {
  return DataManager::S().CoinNum() <
         DataManager::S().GetBuyWinCardAnimationNeedCoin(kGuidedAnimation);
}
bool CannotBuyCard() {
  return DataManager::S().CoinNum() < DataManager::S().GetBuyCardFrontNeedCoin();
}
bool StarBoxIsNotFull() {
  return PlayerStorageMgr::S().starCount() < DataManager::S().GetStarBoxOpenStar();
}

/// While `applies` holds, the stored `step` gives way to another, or waits.
struct Detour {
  Step step;
  bool (*applies)();
  std::optional<Step> instead;
};

// Why an offer is refused. The first row that applies counts.
constexpr Detour kRefusals[] = {
    {First::OpenShop, [] { return HasWonTwice() && CannotBuyCard(); }, {}},
    {First::BuyOneCard, CannotBuyCard, First::OpenShop},
    {First::OpenShopAgain, OwnsAnimation, First::OpenStarBox},
    {First::OpenShopAgain, CannotBuyAnimation, {}},
    {First::BuyOneAnimation, OwnsAnimation, First::CloseShopAgain},
    {First::BuyOneAnimation, CannotBuyAnimation, First::OpenShopAgain},
    {First::OpenStarBox, StarBoxIsNotFull, {}},
    {First::End, Always, {}},
    {Second::OpenStarBox, StarBoxIsNotFull, {}},
    {Second::OpenShop, OwnsAnimation, Second::ClickPlay2nd},
    {Second::OpenShop, CannotBuyAnimation, {}},
    {Second::BuyOneAnimation, OwnsAnimation, Second::ClickPlay2nd},
    {Second::BuyOneAnimation, CannotBuyAnimation, Second::OpenShop},
    {Second::ClickStarDialogPlay, Always, Second::OpenShopAgain},
    {Second::OpenShopAgain, CannotBuyCard, {}},
    {Second::BuyOneCard, CannotBuyCard, Second::OpenShopAgain},
    {Second::End, Always, {}},
};

// Rows are not chained: First::CloseShop becomes OpenShopAgain, and the call ends there. A stored
// step without a row keeps its place, and Second::ClickPlay1st moves only after two wins.
constexpr Detour kAtStartUp[] = {
    {First::OpenShop, Always, First::ResultDoneGuide},
    {First::BuyOneCard, Always, First::ResultDoneGuide},
    {First::CloseShop, Always, First::OpenShopAgain},
    {First::ClickPlay1st, Always, First::OpenShopAgain},
    {First::BuyOneAnimation, Always, First::OpenShopAgain},
    {First::CloseShopAgain, Always, First::OpenStarBox},
    {First::ClickPlay2nd, Always, First::OpenStarBox},
    {First::ChooseDefaultBG, Always, First::End},
    {First::CloseBag, Always, First::End},
    {First::ClickPlay3rd, Always, First::End},
    {Second::ClickPlay1st, HasWonTwice, Second::OpenStarBox},
    {Second::ChooseDefaultBG, Always, Second::ClickPlay2nd},
    {Second::CloseBag, Always, Second::ClickPlay2nd},
    {Second::BuyOneAnimation, Always, Second::ClickPlayOpenStartDialog},
    {Second::CloseShop, Always, Second::ClickPlayOpenStartDialog},
    {Second::ClickStarDialogPlay, Always, Second::OpenShopAgain},
    {Second::BuyOneCard, Always, Second::End},
    {Second::CloseShopAgain, Always, Second::End},
};

/// Takes the first detour that applies to the stored step; answers whether there was one.
bool TakeDetour(std::span<const Detour> detours) {
  // Order matters where a step has two rows. With OpenShopAgain stored, a player who owns the
  // animation but is short of coins matches the OwnsAnimation row first and goes on to
  // OpenStarBox. The other way round, the guide would wait for coins it no longer needs.
  const auto found = std::ranges::find_if(
      detours, [](const Detour& detour) { return detour.step.IsStored() && detour.applies(); });
  if (found == detours.end()) return false;
  // A row without a substitute still counts as found: the stored step stays, and the offer is
  // refused until the condition has passed.
  if (found->instead) found->instead->Store();
  return true;
}

/// Opens the overlay a moment from now, with input blocked until then, and lets `aim` set it up.
void OpenOverlay(Button* button, std::function<void(GuideDialog&, Node* target)> aim) {
  UIMgr& ui = *UIMgr::current();
  ui.TriggerBlockPanel(true);
  // An offer without a button still opens the overlay, with a null target.
  const Ref<Node> target = button ? &button->node() : nullptr;
  const auto open = [&ui, target, aim = std::move(aim)](int) {
    // Input is released before the overlay is asked for, so it does not stay blocked when none
    // opens.
    ui.TriggerBlockPanel(false);
    if (auto* overlay = ui.OpenUIDialog<GuideDialog>(eUIClassName::GuideDialog)) {
      aim(*overlay, target.Get());
    }
  };
  Halvo::Timer::S().Post2Scale(&ui, open, kOpenDelay);
}

/// `manner` are the arguments of `GuideDialog::SetGuideTarget` after the target.
template <class... Manner>
bool Offer(Step step, Button* button, Manner... manner) {
  // TakeDetour looks at the stored step, not at `step`, and may overwrite it. Asking it only after
  // IsStored keeps an offer of some other step from moving the guide.
  if (VoGameConfig::VersionIsNew() || !step.IsStored() || TakeDetour(kRefusals)) return false;
  OpenOverlay(button, [=](GuideDialog& overlay, Node* target) {
    overlay.SetGuideTarget(target, manner...);
  });
  // True means that the overlay has been scheduled, not that it is open yet.
  return true;
}

}  // namespace

bool GuideMgr::ProcessGuideStep(First eGuideStep, Button* targetButton, bool bRevertTarget,
                                int maskAlpha, float fDelayShowMask, bool bScaleAnimation,
                                float fHandOffsetX, float fHandOffsetY, bool bWorldPositionStay) {
  // The order differs from the parameters: bWorldPositionStay moves up to second place. It and
  // bRevertTarget are both bool, so the compiler would not notice a swap.
  return Offer(eGuideStep, targetButton, bRevertTarget, bWorldPositionStay, maskAlpha,
               fDelayShowMask, bScaleAnimation, fHandOffsetX, fHandOffsetY);
}

bool GuideMgr::ProcessNewGuideStep(Second eNewGuideStep, Button* targetButton, bool bRevertTarget,
                                   int maskAlpha, float fDelayShowMask, bool bScaleAnimation,
                                   float fHandOffsetX, float fHandOffsetY,
                                   bool bWorldPositionStay) {
  return Offer(eNewGuideStep, targetButton, bRevertTarget, bWorldPositionStay, maskAlpha,
               fDelayShowMask, bScaleAnimation, fHandOffsetX, fHandOffsetY);
}

void GuideMgr::ProcessForceGuides(ConstData::eForceGuides eForceGuideID, Button* targetButton,
                                  bool bRevertTarget, int maskAlpha, float fDelayShowMask,
                                  float fHandOffsetX, float fHandOffsetY) {
  if (VoGameConfig::VersionIsNew() || !DataManager::S().NeedShowForceGuide(eForceGuideID)) return;
  OpenOverlay(targetButton, [=](GuideDialog& overlay, Node* target) {
    overlay.SetForceGuideTarget(eForceGuideID, target, bRevertTarget, maskAlpha, fDelayShowMask,
                                fHandOffsetX, fHandOffsetY);
  });
}

void GuideMgr::SetGuideStepToKeyStep() { TakeDetour(kAtStartUp); }

}  // namespace patience
