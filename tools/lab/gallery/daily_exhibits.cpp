/*
 * Prepares the pictures of the daily challenge, medal, trophy, sign-in and daily task screens.
 * StoreRegular fills the preferences before the game runs, then a launch and a row of button taps
 * lead to the screen. The builders Tapping, AfterChallengeWin, Claiming and SigningIn return
 * closures that run later with a driver, so building the list starts no game. Where a screen
 * moves, the seconds passed to a builder choose the moment of the picture.
 */
#include "data/progress/data_manager.h"
#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

/// In mid-August, one crown short of the month's first medal and with two of the tasks to do.
void StoreRegular(Driver& driver) {
  // The clock goes first, because StoreSeasonedPlayer and StoreDailyTasks date their records with
  // DateTime::Today().
  driver.SetClock(DateTime(2025, 8, 14, 10));
  StoreSeasonedPlayer();
  // This replaces the whole list, so it must come before StoreCrowns, which appends 2025-7-23 and
  // 2025-8-9 to it.
  Prefs().SetString("MEDALLIST",
                    "2024-11-12,2025-1-31,2025-2-21,2025-3-6,2025-4-14,2025-5-31,2025-6-10");
  StoreCrowns(2025, 7, 23);
  StoreCrowns(2025, 8, 9);
  Prefs().SetInt("NEWMEDALCOUNT", 1);
  StoreDailyTasks("1-finish-1,2-2,3-2");
}

Arrange Tapping(std::vector<std::string> buttons) {
  return [buttons](Driver& driver) {
    StoreRegular(driver);
    LaunchQuietly(driver);
    for (const std::string& button : buttons) {
      if (!driver.TapButton(button)) throw std::runtime_error("no button " + button);
      driver.Wait(1.5f);
    }
  };
}

const Arrange kStartChallenge = Tapping({"NewGame", "DailyChallenge", "Play"});

Arrange AfterChallengeWin(float seconds) {
  return [seconds](Driver& driver) {
    kStartChallenge(driver);
    driver.Wait(3);
    GameMgr::S().EndGame(true);
    driver.WaitUntil([&] {
      if (IsOpen("BestScoreDialog")) driver.TapButton("Continue");
      return IsOpen("DailyChallengeSuccessDialog");
    });
    driver.Wait(seconds);
  };
}

Arrange Claiming(float seconds) {
  return [seconds](Driver& driver) {
    Tapping({})(driver);
    DataManager::S().AddDailyTaskProgress(ConstData::eDailyTaskType::Play, 1);
    driver.TapButton("DailyTasks");
    driver.Wait(seconds);
  };
}

Arrange SigningIn(float seconds) {
  return [seconds](Driver& driver) {
    StoreRegular(driver);
    // Replaces the signing dated today from StoreSeasonedPlayer with yesterday's, so today's is
    // still due. LaunchQuietly would close the very dialog that is to be shown.
    StoreSignIn(DateTime::Today().AddDays(-1), 4, 1);
    driver.LaunchIntoGame();
    // The comma drops the tap's result: the wait ends when the dialog is open, whether or not a
    // tap landed.
    driver.WaitUntil([&] { return driver.TapButton("Claim"), IsOpen("DailySignDialog"); });
    driver.Wait(seconds);
  };
}

void DoubleLater(Driver& driver) {
  StoreRegular(driver);
  StoreSignIn(DateTime::Today(), 7, 1);
  LaunchQuietly(driver);
  driver.TapButton("DailySign");
  driver.Wait(1);
}

void ShowHighTrophies(Driver& driver) {
  StoreRegular(driver);
  LaunchQuietly(driver);
  // The amount for level 2501 is asked for after one launch, and the second launch lets the game
  // start with it.
  Prefs().SetInt("EXP", DataManager::S().GetLevelExp(2501));
  LaunchQuietly(driver);
  driver.TapButton("Trophy");
  driver.Wait(1);
}

}  // namespace

std::vector<Exhibit> DailyExhibits() {
  return {
      {"screens/DailyChallengePanel", Tapping({"DailyChallenge"}), "classic"},
      {"screens/DailyChallengePanel-replay", Tapping({"DailyChallenge", "PreviousMonth", "9"}),
       "classic"},
      {"screens/DailyChallengeDateDialog", kStartChallenge},
      {"screens/DailyChallengeSuccessDialog", AfterChallengeWin(1.3f)},
      {"screens/DailyChallengeSuccessDialog-calendar", AfterChallengeWin(2.5f)},
      {"screens/DailyChallengeSuccessDialog-bar", AfterChallengeWin(4.1f)},
      {"screens/DailyChallengeSuccessDialog-medal", AfterChallengeWin(6.2f)},
      {"screens/MedalRoomDailog", Tapping({"DailyChallenge", "Medals", "Month7"}), "classic"},
      {"screens/TrophyPanel", Tapping({"Trophy"}), "classic"},
      {"screens/TrophyPanel-high", ShowHighTrophies, "classic"},
      {"screens/DailySignDialog", SigningIn(3.5f), "classic"},
      {"screens/DailySignDialog-tearing", SigningIn(1.4f), "classic"},
      {"screens/DailySignDialog-double", DoubleLater, "classic"},
      {"screens/DailyTaskDialog", Tapping({"DailyTasks"}), "classic"},
      {"screens/DailyTaskDialog-claiming", Claiming(2.6f), "classic"},
      {"screens/DailyTaskRewardDialog", Claiming(5.5f), "classic"},
  };
}

}  // namespace patience::lab
