/*
 * Prepares the pictures of a game in play: its panels, hints, pause and rule dialogs, and the
 * chain of screens after a win. InGame is the common base: it runs Arrive, makes sure a game is on
 * the table, sets its figures, calls the given step and waits. The other builders hand it such a
 * step, while ShowBonusBox runs a whole WinningUpTo and opens one more dialog after it.
 */
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "framework/event_system.h"
#include "gameflow/aids/pop_break_dialog.h"
#include "gameflow/aids/rule_dialogs.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/best_score_dialog.h"
#include "gameflow/win/result/result_reward_dialog.h"
#include "lab/gallery/exhibits.h"
#include "shell/screens/ui_mgr.h"

namespace patience::lab {
namespace {

using Halvo::eGameMessage;
using Id = eUIClassName;

/// A seasoned player, at the table in the newer flow and at home in the older one.
void Arrive(Driver& driver) {
  StoreSeasonedPlayer();
  Prefs().SetInt("STARCOUNT", 1);
  LaunchQuietly(driver);
}

/// Goes on from some minutes into a game of Spider, and gives what `then` starts time to show.
Arrange InGame(Arrange then, float seconds = 1) {
  return [then, seconds](Driver& driver) {
    Arrive(driver);
    auto& flow = GameMgr::S();
    // The newer flow is at the table after Arrive; the older one is at home and needs a game of
    // Spider started.
    if (!flow.IsInGame())
      flow.StartGame(eGameDealType::Play, 0, 1, GameMgr::kAnyGameNumber, eGameType::Spider);
    driver.Wait(4);
    flow.GetGameData()->Reset(42, 680, 214);
    then(driver);
    driver.Wait(seconds);
  };
}

Arrange Tapping(std::string button) {
  return InGame([button](Driver& driver) { driver.TapButton(button); });
}

Arrange Opening(Id id) {
  return InGame([id](Driver&) { UIMgr::current()->OpenUIDialog(id); });
}

template <class Dialog>
Arrange Rules(Id id, bool spider) {
  return InGame(
      [=](Driver&) { UIMgr::current()->OpenUIDialog<Dialog>(id)->SetSpiderMode(spider); });
}

template <class... Values>
Arrange Hinting(eGameMessage message, Values... values) {
  // The values are copied when the list is built, before Draw sets the language. A translated text
  // passed here would be fixed too early, so the draw hint calls Tr in a lambda of its own.
  return InGame([=](Driver&) { Halvo::Send(message, true, values...); });
}

/// Wins the day's third game, which takes the player to a new level, and taps on as far as
/// `screen`.
Arrange WinningUpTo(std::string screen, float seconds) {
  return InGame(
      [screen](Driver& driver) {
        PlayerStorageMgr::S().set_todayWinCount(2);
        // Leaves the player one point short of the next level, so that the win crosses it: with
        // 130 points and a level at 200 this adds 69 and gives 199.
        DataManager::S().AddExp(DataManager::S().GetNextLevelNeedExp() - DataManager::S().Exp() -
                                1);
        GameMgr::S().EndGame(true);
        // A round gives the screen up to a second to come before tapping on, and sixty rounds are
        // the limit.
        for (int step = 0; step < 60 && !driver.WaitUntil([&] { return IsOpen(screen); }, 1);
             ++step) {
          for (const char* button : {"Skip", "Continue", "Done", "Claim"}) {
            // Checked before each tap, as the one before may have opened the screen, and another
            // tap could take the game past it.
            if (!IsOpen(screen)) driver.TapButton(button);
          }
        }
      },
      seconds);
}

void ShowExperience(Driver&) {
  PlayerStorageMgr::S().set_todayWinCount(5);
  UIMgr::current()->OpenUIDialog<BestScoreDialog>(Id::BestScoreDialog)->ShowWinAddExp();
}

void ShowBonusBox(Driver& driver) {
  WinningUpTo("ResultDialog", 3)(driver);
  UIMgr::current()->OpenUIDialog<ResultRewardDialog>(Id::ResultRewardDialog)->SetCloseCallback({});
  driver.Wait(3);
}

void PopBox(Driver&) {
  UIMgr::current()
      ->OpenUIDialog<PopBreakDialog>(Id::PopBreakDialog)
      ->SetPopBoxStartPosition({1, 2}, {0, 0});
}

void ComeBack(Driver& driver) {
  driver.Pause();
  // The clock moves while the game is paused, so on resuming it finds itself half a minute later.
  driver.SetClock(DateTime::Now().AddSeconds(30));
  driver.Resume();
}

}  // namespace

std::vector<Exhibit> FlowExhibits() {
  const Arrange playing = InGame([](Driver&) {});
  return {
      {"screens/TopPanel", playing},
      {"screens/TopPanel-classic", playing, "classic"},
      {"screens/BottomPanel", Tapping("NewGame")},
      {"screens/BottomPanel-classic", Arrive, "classic"},
      {"screens/GameHintPanel", Hinting(eGameMessage::TriggerLoseHint)},
      {"screens/GameHintPanel-finish", Hinting(eGameMessage::TriggerFinishHint)},
      {"screens/GameHintPanel-draw",
       InGame([](Driver&) { Halvo::Send(eGameMessage::TriggerMoveHint, true, Tr("Draw")); })},
      {"screens/BackDialog", Tapping("Pause"), "classic"},
      {"screens/PausePanel", InGame(ComeBack)},
      {"screens/PausePanel-quit", InGame([](Driver& driver) { driver.Back(); })},
      {"screens/PausePanel-no-video",
       [](Driver& driver) {
         // Set before InGame, which launches the game, so that it starts with no ads in stock.
         driver.hostFile().ads = AdStock::None;
         InGame(ComeBack)(driver);
       }},
      {"screens/PauseIOSPanel", Opening(Id::PauseIOSPanel)},
      {"screens/PopBreakDialog", InGame(PopBox, 2.2f)},
      {"screens/MagicWandDialog", Opening(Id::MagicWandDialog)},
      {"screens/GameRuleDialog", Rules<GameRuleDialog>(Id::GameRuleDialog, true)},
      {"screens/GameRuleDialog-solitaire", Rules<GameRuleDialog>(Id::GameRuleDialog, false)},
      {"screens/ScoreRuleDialog", Rules<ScoreRuleDialog>(Id::ScoreRuleDialog, true)},
      {"screens/ScoreRuleDialog-solitaire", Rules<ScoreRuleDialog>(Id::ScoreRuleDialog, false)},
      {"screens/BestScoreDialog", WinningUpTo("BestScoreDialog", 1)},
      {"screens/BestScoreDialog-experience", InGame(ShowExperience)},
      {"screens/WinRewardDialog", WinningUpTo("WinRewardDialog", 1.5f)},
      {"screens/LevelUpDialog", WinningUpTo("LevelUpDialog", 1)},
      {"screens/ResultDialog", WinningUpTo("ResultDialog", 3)},
      {"screens/ResultRewardDialog", ShowBonusBox},
  };
}

}  // namespace patience::lab
