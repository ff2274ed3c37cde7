/*
 * Plays a table through the shared flow fixture and checks what the flow and its record make of
 * it: clock, score, win bonus, records, losses, pauses and scene reloads. Both fixture names stand
 * for the same class, so they only sort the tests into groups. Each test arrives first, then
 * changes the record directly, taps buttons by name or sends a message, and reads the outcome from
 * the record, the player's totals or the open screens. Time passes through the waits, so their
 * lengths are part of what is expected.
 */
#include "gameflow/flow_test.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using ConstData::eNewRecordType;
using Halvo::eGameMessage;
using Period = GameStatisticsData::Period;

using GameRecord = FlowTest;
using GameFlow = FlowTest;

TEST_F(GameRecord, ClockStartsWithTheFirstMoveAndScoreStopsAtZero) {
  Arrive();
  Wait(3);
  EXPECT_EQ(Record().PlayedTime(), 0);

  // Until a move is made the clock stands, so the three seconds above count as 0. The 75.5 seconds
  // after it show as 01:15, with the half second dropped.
  Record().AddOneMove();
  Record().AddScore(30);
  Wait(75.5f);
  EXPECT_TRUE(Shows("01:15", "TopPanel"));
  EXPECT_TRUE(Shows("30", "TopPanel"));

  // 30 - 100 would be -70, and the score stops at 0 instead. The reset below also makes the clock
  // wait for a move again.
  Record().AddScore(-100);
  EXPECT_EQ(Record().Score(), 0);
  Record().Reset(0, 0, 0);
  Wait(3);
  EXPECT_EQ(Record().PlayedTime(), 0);
}

TEST_F(GameRecord, WinBonusDependsOnTheGameAndItsTime) {
  Arrive();
  const struct {
    eGameType type;
    int seconds, bonus;
  } cases[] = {{eGameType::Spider, 45, 16666},
               {eGameType::Spider, 100, 10000},
               {eGameType::Solitaire, 40, 4000},
               {eGameType::Solitaire, 400, 500}};
  for (const auto& [type, seconds, bonus] : cases) {
    Flow().SetGameType(type);
    GameData game(1, 0, 90, 7, seconds);
    game.SetResult(true);
    EXPECT_EQ(game.Score(), 7 + bonus);
    EXPECT_EQ(game.RewardStar(), 1);
    // Last holds the latest game and not a maximum: the second Spider win leaves 7 + 10000 = 10007
    // there, although the first had 16673.
    EXPECT_EQ(game.Statistics(Period::Last)->bestScore(), 7 + bonus);
  }
  EXPECT_EQ(Player().totalWinCount(), 16);
  EXPECT_EQ(Player().totalRandomWinCount(), 2);
  EXPECT_EQ(Player().totalSolitaireWinCount(), 2);
  EXPECT_EQ(Player().totalSolitaireRandomCount(), 2);
}

TEST_F(GameRecord, NamesItsRecordAndRaisesTheBestDifficulty) {
  Arrive();
  const auto win = [](int suits, int sequence, int moves, int score, int seconds) {
    GameData game(suits, sequence, moves, score, seconds);
    game.SetResult(true);
    return game.NewScoreType();
  };
  EXPECT_EQ(win(2, 1, 150, 9000, 500), eNewRecordType::BestHistoryScore);
  // A lower score no longer counts, but 140 moves beat 150. The next win ties on moves and is
  // faster, and the one after that ties on both, which is no record.
  EXPECT_EQ(win(2, 1, 140, 0, 500), eNewRecordType::BestTodayMove);
  EXPECT_EQ(win(2, 1, 140, 0, 400), eNewRecordType::BestTodayTime);
  EXPECT_EQ(win(2, 1, 140, 0, 400), eNewRecordType::None);
  EXPECT_EQ(win(2, 9, 1, 0, 1), eNewRecordType::None) << "a variant without statistics";

  win(3, 0, 99, 0, 99);
  win(3, 2, 99, 0, 99);
  // Suits weigh more than the sequence index: one suit with index 3 does not replace three suits
  // with index 2.
  win(1, 3, 99, 0, 99);
  EXPECT_EQ(Player().bestWinSuit(), 3);
  EXPECT_EQ(Player().bestWinSeqIndex(), 2);
}

TEST_F(GameFlow, NewDealAndReplayCountTheRunningGameAsLost) {
  Arrive();
  // The last card of the pile's list stands for the whole deal when the replay is compared with
  // it.
  const auto firstColumn = [] { return lab::PilesInPlay().at("column0").cards.back().card; };
  const std::string dealt = firstColumn();
  const int played = Player().totalPlayCount();

  Tap("NewGame");
  Tap("Replay");
  lab::ClosePrompts(game());
  Wait(2);
  EXPECT_EQ(firstColumn(), dealt);
  EXPECT_TRUE(IsOpen("GameHintPanel"));
  EXPECT_TRUE(lab::FindButton("Undo"));

  // Saved just before the new deal, so that a save left behind by the abandoned game would show in
  // the check of the key.
  Flow().SaveGame();
  Tap("NewGame");
  Tap("Play");
  EXPECT_FALSE(Prefs().HasKey("SaveSpider"));
  // The replay and the new deal each end a running game, hence two plays and two losses in a row.
  EXPECT_EQ(Player().totalPlayCount(), played + 2);
  EXPECT_EQ(Player().serialLostCount(), 2);
  EXPECT_EQ(Record().Statistics(Period::Today)->playCount(), 2);
  EXPECT_EQ(Record().Statistics(Period::Today)->winCount(), 0);
}

TEST_F(GameFlow, OnlyALossOfMoreThanAMinuteIsFollowedByAnAd) {
  for (const int seconds : {60, 61}) {
    Arrive("modern", R"({"ads": "all"})");
    Record().SetPlayedTime(seconds);
    Flow().RestartGame(true);
    // The wait ends as soon as the panel opens and yields false after two seconds without it, so
    // 60 seconds must yield false and 61 true.
    EXPECT_EQ(game().WaitUntil([] { return IsOpen("ADBreakPanel"); }, 2), seconds == 61);
  }
}

TEST_F(GameFlow, BackKeyOpensThePausePanelAndStopsTheClock) {
  Arrive();
  Record().AddOneMove();
  Wait(2.5f);
  game().Back();
  Wait(5);
  EXPECT_TRUE(lab::FindButton("Quit", "PausePanel"));
  EXPECT_EQ(Record().PlayedTime(), 2);

  game().Back();
  Wait(2);
  EXPECT_FALSE(IsOpen("PausePanel"));
  // Two seconds before the pause and two after it; the five under the panel are not counted.
  EXPECT_EQ(Record().PlayedTime(), 4);
}

TEST_F(GameFlow, ComingBackPausesUnlessItWasBriefOrTheAppSentThePlayerOut) {
  Arrive();
  StayAway(0.5);
  EXPECT_FALSE(IsOpen("PausePanel"));

  WnJni::sIsPausedByApp = true;
  StayAway(30);
  EXPECT_FALSE(IsOpen("PausePanel"));

  // The flag is not set again here, so it excused one return only. This pause offers no Quit,
  // unlike the one opened by the back key.
  StayAway(1.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(lab::FindButton("Quit"));
  Tap("Continue", "PausePanel");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Flow().IsPausingByFull());
}

TEST_F(GameFlow, PausePanelCanBeLeftWhileInputIsBlocked) {
  Arrive();
  UIMgr::current()->TriggerBlockPanel(true);
  // Both the key and Continue must get through the block, or time would stay stopped with no way
  // on.
  game().Back();
  Tap("Continue", "PausePanel");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlow, ReloadingTheSceneBringsBackAWorkingGame) {
  Arrive();
  const Ref<GameMgr> before = Flow();
  Halvo::Send(eGameMessage::RestartGame);
  // The reference empties once its manager is destroyed, which shows that the old scene is gone
  // before the new one is waited for.
  EXPECT_FALSE(before);
  Wait(3);
  lab::ClosePrompts(game());
  Tap("NewGame");
  Tap("Play");
  Wait(4);
  EXPECT_EQ(lab::PilesInPlay().at("column0").cards.size(), 6u);
}

// A timer of the old table, such as that of a deal just begun, may still ask for the flow while the
// next scene loads.
TEST_F(GameFlow, ReloadingTheSceneSurvivesALateCallOfTheOldOne) {
  Arrive();
  Halvo::Send(eGameMessage::RestartGame);
  // The result is not needed: the call itself, made between the two scenes, is what the new table
  // has to survive.
  Flow();
  Wait(3);
  lab::ClosePrompts(game());
  EXPECT_TRUE(IsOpen("SpiderGamePanel"));
  EXPECT_TRUE(lab::FindButton("Hint"));
  EXPECT_EQ(lab::PilesInPlay().at("column0").cards.size(), 6u);
}

}  // namespace
}  // namespace patience
