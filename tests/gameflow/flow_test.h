#pragma once

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "gameflow/game_mgr.h"
#include "lab/gallery/exhibits.h"
#include "support/game_test.h"

namespace patience {

/// The whole game with a seasoned player, and short cuts through a game of Spider.
class FlowTest : public GameTest {
 protected:
  static GameMgr& Flow() { return GameMgr::S(); }
  static GameData& Record() { return *Flow().GetGameData(); }
  static PlayerStorageMgr& Player() { return PlayerStorageMgr::S(); }
  static int Coins() { return DataManager::S().CoinNum(); }

  /// Arrives at the table, or at home in the older flow. `prepare` may store more beforehand.
  void Arrive(
      const std::string& flow = "modern", const std::string& hostFile = "{}",
      const Action& prepare = [] {}) {
    Install(flow, hostFile);
    lab::StoreSeasonedPlayer();
    prepare();
    lab::LaunchQuietly(game());
  }

  void StartSpider(eGameDealType deal = eGameDealType::Play) {
    Flow().StartGame(deal, 0, 1, GameMgr::kAnyGameNumber, eGameType::Spider);
    Wait(4);
  }

  /// Wins the running game as the day's `nth` win.
  void WinAs(int nth) {
    Player().set_todayWinCount(nth - 1);
    Flow().EndGame(true);
    Flow().ClearGame();
  }

  /// Taps through whatever celebrates the win until `screen` opens.
  void TapOnTo(std::string_view screen) {
    for (int second = 0; second < 60 && !game().WaitUntil([&] { return IsOpen(screen); }, 1);
         ++second) {
      for (const char* button : {"Skip", "Continue", "Done", "Claim"}) {
        if (!IsOpen(screen)) game().TapButton(button);
      }
    }
    WaitFor(screen);
  }

  void WaitForText(std::string_view text, std::string_view screen) {
    WaitUntil([&] { return Shows(text, screen); }, text);
  }

  /// Sends the app to the background for so long.
  void StayAway(double seconds) {
    game().Pause();
    SetClock(DateTime::Now().AddSeconds(seconds));
    game().Resume();
    Wait(0.1f);
  }
};

}  // namespace patience
