/*
 * Prepares the pictures of the star box, coin shop, spin, card and fly box offers. A Visit
 * describes one of them as data, and Making turns it into an Arrange: it stores the stars and ads,
 * launches, runs the first step, taps through the named buttons and waits. Opening,
 * OpenBoxAfterWin, OfferSpin, WaitForFlyBox and Granting supply first steps, which run after the
 * launch because they work on the live game.
 */
#include <nlohmann/json.hpp>

#include "data/progress/data_manager.h"
#include "data/storage/json_data.h"
#include "engine/services.h"
#include "lab/gallery/exhibits.h"
#include "lab/look.h"
#include "rewards/star_box/star_box_reward_dialog.h"
#include "rewards/wheel/button_spin.h"
#include "services/server/vo_i_server.h"
#include "services/server/vo_reward_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/new_spider_game.h"

namespace patience::lab {
namespace {

using Id = eUIClassName;

// The exhibits name these fields with designated initializers, which must follow the order of
// declaration here; a field left out keeps its default.
struct Visit {
  // With the default, tapping StarBox leads to StarNotEnoughDialog; the exhibits of the opened box
  // store 3.
  int stars = 2;
  AdStock ads = AdStock::Rewarded;
  Arrange first = [](Driver&) {};
  /// Each is tapped as soon as it can be.
  std::vector<std::string> taps;
  float seconds = 1;  // from the last step to the picture
};

/// A seasoned player's visit: at the table in the newer flow, and at home in the older one.
Arrange Making(Visit visit) {
  return [visit](Driver& driver) {
    StoreSeasonedPlayer();
    // Stars and ads both go in before the launch, so the game starts with them.
    Prefs().SetInt("STARCOUNT", visit.stars);
    driver.hostFile().ads = visit.ads;
    LaunchQuietly(driver);
    visit.first(driver);
    for (const std::string& button : visit.taps) {
      // A frame passes before the search, so that the step before has had one to take effect.
      driver.Frame();
      driver.WaitUntil([&] { return FindButton(button).has_value(); });
      driver.Wait(1);
      // Draw turns this into the exhibit's fault, instead of saving a picture of the wrong screen.
      if (!driver.TapButton(button)) throw std::runtime_error("no button " + button);
    }
    driver.Wait(visit.seconds);
  };
}

Arrange Opening(Id id) {
  return [id](Driver&) { UIMgr::current()->OpenUIDialog(id); };
}

void OpenBoxAfterWin(Driver&) {
  UIMgr::current()->OpenUIDialog<StarBoxRewardDialog>(Id::StarBoxRewardDialog)->ShowBox({0, 0}, {});
}

void OfferSpin(Driver&) {
  DataManager::S().FinishForceGuide(ConstData::eForceGuides::InGameSpinFreeAD);
  ButtonSpin::spinInGame()->Active();
}

/// A box comes with every second deal.
void WaitForFlyBox(Driver& driver) {
  // The launch into the newer flow has dealt once, so this deal is the second and brings the box.
  StartNewSpiderGame();
  driver.WaitUntil([] { return FindButton("FlyBox").has_value(); });
}

/// Opens a screen as if the server had answered so.
Arrange Granting(const char* reply, Id id) {
  return [=](Driver& driver) {
    VoRewardMgr::Instance()->Query();
    // The reply is raised on the event by hand, so no server has to answer, and the dialog opens
    // after that.
    VoIServer::current()->eventRewardData.Raise(JsonData::parse(reply), std::nullopt, {});
    Opening(id)(driver);
  };
}

// Literals live as long as the program, so Granting can keep the bare pointer in its closure until
// the exhibit is drawn.
constexpr const char* kTwoChests = R"({"item":3, "bonus":[[1,100,1], [1,50,1]]})";
constexpr const char* kSevenPrizes =
    R"({"item":1, "bonus":[[1,60,9], [1,300,1], [1,80,7], [1,220,2], [1,100,5], [1,150,3], [1,120,4]]})";

}  // namespace

std::vector<Exhibit> OfferExhibits() {
  constexpr auto kAll = AdStock::All;
  // Shared by three exhibits that differ in when they look: 2.9 seconds after opening, 6 seconds
  // after opening, and 2 seconds after a card is tapped.
  const Arrange flipCards = Opening(Id::FlipCardDialog);
  return {
      {"screens/StarBoxRewardDialog", Making({.stars = 3, .first = OpenBoxAfterWin, .seconds = 3})},
      {"screens/StarBoxRewardPanel", Making({.stars = 3, .taps = {"StarBox"}, .seconds = 2.5f}),
       "classic"},
      {"screens/StarBoxClaimingDialog",
       Making({.stars = 3, .taps = {"StarBox", "Claim"}, .seconds = 0.35f}), "classic"},
      {"screens/StarFlyToBoxDialog",
       Making({.first = Opening(Id::StarFlyToBoxDialog), .seconds = 0.4f}), "classic"},
      {"screens/StarNotEnoughDialog", Making({.taps = {"StarBox"}}), "classic"},

      {"screens/CoinShopDialog", Making({.ads = kAll, .taps = {"CoinShop"}}), "classic"},
      {"screens/LuckySpinPanel", Making({.ads = kAll, .taps = {"CoinShop", "LuckySpin"}}),
       "classic"},
      {"screens/InGameSpinDialog", Making({.first = OfferSpin, .taps = {"SpinOffer"}})},
      {"screens/InGameSpinDialog-won",
       Making({.first = OfferSpin, .taps = {"SpinOffer", "Stop"}, .seconds = 8})},
      {"screens/RetainLuckySpinDialog",
       Making({.first = Granting(kSevenPrizes, Id::RetainLuckySpinDialog)})},
      {"screens/RetainChestDialog",
       Making({.first = Granting(kTwoChests, Id::RetainChestDialog), .seconds = 3})},

      {"screens/FlipCardDialog", Making({.first = flipCards, .seconds = 2.9f})},
      {"screens/FlipCardDialog-shuffled", Making({.first = flipCards, .seconds = 6})},
      {"screens/FlipCardDialog-picked",
       Making({.first = flipCards, .taps = {"Card"}, .seconds = 2})},
      {"screens/FlyBoxRewardDialog", Making({.first = WaitForFlyBox, .taps = {"FlyBox"}})},

      {"screens/BottomPanel-offers", Making({.ads = kAll, .first = WaitForFlyBox, .seconds = 2})},
      {"screens/BottomPanel-spin", Making({.first = OfferSpin})},
      {"screens/BottomPanel-cooldown", Making({.taps = {"VideoOffer"}, .seconds = 8})},
      {"screens/BottomPanel-menu-offers", Making({.ads = kAll, .taps = {"NewGame"}})},
      {"screens/BottomPanel-classic-offers", Making({.ads = kAll, .seconds = 2}), "classic"},
  };
}

}  // namespace patience::lab
