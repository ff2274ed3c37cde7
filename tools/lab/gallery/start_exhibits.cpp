/*
 * Stages the dialogs around starting a game, the statistics and the guide to the shop. Most
 * exhibits come from Tapping, which launches a prepared player, runs an optional action and then
 * taps buttons by name to reach the screen. GuideToTheShop stores its own preferences instead and
 * calls the guide directly.
 */
#include "data/storage/player_storage_mgr.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

using Id = eUIClassName;

// Each value lists its figures in the order given below: "0,9,7,6420,74,171,2630" is no new
// record, nine played, seven won, a best score of 6420, 74 moves at the fewest, a shortest time of
// 171 and 2630 in total.
void StoreRecords() {
  // New record, played, won, best score, fewest moves, shortest time, total time.
  constexpr std::pair<const char*, const char*> kRecords[] = {
      {"SPIDERHISTORYSTATISTICSDATA_1_0", "0,9,7,6420,74,171,2630"},
      {"SPIDERHISTORYSTATISTICSDATA_1_1", "0,4,2,4310,118,305,1490"},
      {"SPIDERHISTORYSTATISTICSDATA_2_0", "0,3,1,4880,131,412,1105"},
      {"SPIDERTODAYSTATISTICSDATA_1_0", "0,3,2,5730,81,196,742"},
      {"SPIDERLASTSTATISTICSDATA_1_0", "0,0,0,5730,94,196,0"},
      {"SOLITAIREHISTORYSTATISTICSDATA_1", "0,8,6,1960,104,148,1730"},
      {"SOLITAIRETODAYSTATISTICSDATA_1", "0,4,3,1815,112,166,810"},
      {"SOLITAIRETODAYSTATISTICSDATA_3", "0,2,1,1240,139,287,455"}};
  for (const auto& [key, figures] : kRecords) Prefs().SetString(key, figures);
}

/// A seasoned player with records arrives, `first` runs, and the buttons are tapped in turn.
Arrange Tapping(
    std::vector<std::string> buttons, Action first = [] {}) {
  // Copies the buttons and the action, as both parameters are gone when the exhibit runs.
  return [=](Driver& driver) {
    StoreSeasonedPlayer();
    LaunchQuietly(driver);  // the first start of a day clears its records
    driver.Quit();
    // The records go in between the two launches: stored earlier, the first launch would clear
    // them.
    StoreRecords();
    LaunchQuietly(driver);
    PlayerStorageMgr::S().set_settingSuitCount(4);
    // Runs on the launched game, so it may use UIMgr and GameMgr, and ahead of the taps, which may
    // need what it opens.
    first();
    driver.Wait(3);
    for (const auto& button : buttons) {
      // The result is ignored here, so a button that is not found leaves the screen as it was.
      driver.TapButton(button);
      driver.Wait(1);
    }
  };
}

Action Opening(Id id) {
  return [id] { UIMgr::current()->OpenUIDialog(id); };
}

Action Starting(eGameType game) {
  return [game] {
    // Any count above zero keeps Solitaire from starting as its tutorial.
    PlayerStorageMgr::S().set_totalSolitaireWinCount(6);
    GameMgr::S().StartGame(eGameDealType::Play, 0, 1, GameMgr::kAnyGameNumber, game);
  };
}

// Changes nothing but the Solitaire win count. It runs as the `first` of Tapping, before "Play" is
// tapped.
void BecomeNewToSpider() { PlayerStorageMgr::S().set_totalSolitaireWinCount(8); }

void GuideToTheShop(Driver& driver) {
  Prefs().SetInt("TOTALWINCOUNT", 4);
  Prefs().SetInt("COIN", 100);
  Prefs().SetInt("GUIDESTEP", static_cast<int>(ConstData::eNewGuideStepVersion::OpenShop));
  // Like the preferences above, the sign-in is stored before the launch, so that the game starts
  // with it.
  StoreSignIn(DateTime::Today(), 3, 2);
  LaunchQuietly(driver);
  BottomPanel::Find()->ProcessBackToHomeGuide();
  driver.Wait(1.2f);
}

}  // namespace

std::vector<Exhibit> StartExhibits() {
  // A suffix after the hyphen tells apart several states of one screen.
  return {
      {"screens/StartGameModeDialog", Tapping({"Play"}), "classic"},
      {"screens/StartDialog", Tapping({"Play", "Spider", "TwoSuits", "Difficulty1"}), "classic"},
      {"screens/StartDialog-new-player", Tapping({"Play", "Spider"}, BecomeNewToSpider), "classic"},
      {"screens/StartDialog-solitaire", Tapping({"Play", "Spider", "SolitaireTab", "DrawThree"}),
       "classic"},
      {"screens/StartIntroDialog", Tapping({"Play", "Spider", "MoreIntro"}), "classic"},
      {"screens/StartSolitaireModeDialog", Tapping({}, Opening(Id::StartSolitaireModeDialog)),
       "classic"},
      {"screens/DailyStatisticsDialog", Tapping({"Statistics"})},
      {"screens/DailyStatisticsDialog-classic",
       Tapping({"Statistics"}, Starting(eGameType::Spider)), "classic"},
      {"screens/DailyStatisticsDialog-totals", Tapping({"Statistics", "AllModes"})},
      {"screens/SolitaireDailyStatisticsDialog",
       Tapping({"Statistics"}, Starting(eGameType::Solitaire)), "classic"},
      {"screens/HistroyStatisticsDialog", Tapping({}, Opening(Id::HistroyStatisticsDialog))},
      {"screens/HistroyStatisticsDialog-suit",
       Tapping({"OneSuit"}, Opening(Id::HistroyStatisticsDialog))},
      {"screens/HistroyStatisticsDialog-classic",
       Tapping({"OneSuit"}, Opening(Id::HistroyStatisticsDialog)), "classic"},
      {"screens/GuideDialog", GuideToTheShop, "classic"},
  };
}

}  // namespace patience::lab
