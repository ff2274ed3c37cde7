/*
 * Follows a win from the record dialog through experience, star and level to the result, its coins
 * and the bonus box. The fixture's win call takes the number of the win within the day, which
 * decides on double experience and the list of other games. Tests mostly use the third win, which
 * has neither a first win's exceptions nor the doubling. Coins and experience are compared with
 * values read before they are paid, so the moment of reading matters.
 */
#include "engine/ui/scroll_view.h"
#include "gameflow/flow_test.h"
#include "gameflow/win/result/result_dialog.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/sharing/more_game_cell.h"

namespace patience {
namespace {

class WinSequence : public FlowTest {
 protected:
  static int Exp() { return DataManager::S().Exp(); }
  static void StandBeforeNextLevel(int missing) {
    // Brings the experience to the threshold less the missing part: with 100 needed, 40 owned and
    // 10 missing it adds 50.
    DataManager::S().AddExp(DataManager::S().GetNextLevelNeedExp() - Exp() - missing);
  }

  /// Wins and waits until the result has paid the plain coins; answers the coins before that.
  int WinToResult() {
    WinAs(3);
    TapOnTo("ResultDialog");
    // Read as the result opens, before the 25 coins arrive. Read after them, the wait below would
    // look for 25 more.
    const int before = Coins();
    WaitUntil([&] { return Coins() == before + 25; }, "the win's coins");
    return before;
  }
};

TEST_F(WinSequence, FifthAndEveryTenthWinOfTheDayGiveDoubleExperience) {
  // The fifth win counts once a day, so the fifteenth gives the plain 10, while the tenth is
  // doubled.
  for (const auto& [nth, exp] : {std::pair{4, 10}, {5, 20}, {10, 20}, {15, 10}}) {
    Arrive();
    const int before = Exp();
    WinAs(nth);
    WaitForText("Best Score Ever", "BestScoreDialog");
    // Gives the doubled figure time to appear, so that its absence at other wins means something.
    Wait(4);
    EXPECT_EQ(Shows("+20", "BestScoreDialog"), exp == 20) << nth;
    WaitForText(fmt::format("{} EXP", exp), "WinRewardDialog");
    TapOnTo("ResultDialog");
    EXPECT_EQ(Exp(), before + exp) << nth;
  }
}

TEST_F(WinSequence, HurriedTapsSkipEachStepAndPayEachRewardOnce) {
  Arrive();
  const int exp = Exp(), stars = Player().starCount();
  WinAs(5);
  Tap("Skip");
  EXPECT_FALSE(IsOpen("BestScoreDialog")) << "the doubled experience is skipped with the record";
  // More taps than may be needed, so each step gets the chance to be skipped and, wrongly, paid
  // twice. The star and the 20 experience must still be added once.
  for (int tap = 0; tap < 5; ++tap) Tap("Continue");
  EXPECT_EQ(Player().starCount(), stars + 1);
  WaitUntil([] { return !IsOpen("WinRewardDialog"); }, "the count", 1.5f);
  EXPECT_EQ(Exp(), exp + 20);
}

TEST_F(WinSequence, WhatWasOpenedAfterTheLastMoveMakesWayForTheWin) {
  const struct {
    const char* flow;
    const char* button;
    const char* text;
  } cases[] = {{"modern", "NewGame", "Replay"},
               {"modern", "Settings", "Sound"},
               {"modern", "BagShop", "Card Faces"},
               {"classic", "Wand", "Magic Wand"},
               {"classic", "Pause", "Replay"}};
  for (const auto& [flow, button, text] : cases) {
    SCOPED_TRACE(button);
    Arrive(flow);
    StartSpider();
    // Starts the clock, without which the final check for 0 would pass on its own.
    Record().AddOneMove();
    Tap(button);
    Wait(0.5f);
    // Proves that the screen was open before the win, or its absence afterwards would show
    // nothing.
    ASSERT_TRUE(Shows(text));
    WinAs(1);
    Wait(0.5f);
    EXPECT_FALSE(Shows(text));
    TapOnTo("ResultDialog");
    EXPECT_EQ(Record().PlayedTime(), 0) << "closing must not start the clock again";
  }
}

TEST_F(WinSequence, GainThatEndsOnTheThresholdIsALevelUp) {
  for (const std::string flow : {"modern", "classic"}) {
    Arrive(flow);
    // The classic flow arrives at home, so a table has to be opened first; the modern one arrives
    // at a table.
    if (flow == "classic") StartSpider();
    const int level = DataManager::S().Level();
    // The third win gives 10, which lands exactly on the threshold and must already count as
    // reached.
    StandBeforeNextLevel(10);
    WinAs(3);
    TapOnTo("LevelUpDialog");
    Wait(1);
    EXPECT_TRUE(Shows(fmt::format("Level {}", level + 1), "LevelUpDialog"));
    EXPECT_TRUE(Shows(fmt::format("Lv.{}", level + 1), "TopPanel"));
    EXPECT_FALSE(IsOpen("ResultDialog"));
    Tap("Done");
    TapOnTo("ResultDialog");
  }
}

// Experience stops at the largest int, where a level was raised by one and the next one waits.
TEST_F(WinSequence, AGainBeyondTheLastExperienceStillReachesTheNextLevel) {
  Arrive();
  // Added to what the player already has, this would overflow; the sum is held at INT_MAX.
  DataManager::S().AddExp(INT_MAX);
  const int level = DataManager::S().Level();
  WinAs(3);
  TapOnTo("LevelUpDialog");
  Wait(1);
  EXPECT_TRUE(Shows(fmt::format("Lv.{}", level + 1), "TopPanel"));
  EXPECT_EQ(Exp(), INT_MAX);
}

TEST_F(WinSequence, QuittingAtTheLevelUpOrTheResultStartsNothing) {
  for (const char* screen : {"LevelUpDialog", "ResultDialog"}) {
    Arrive();
    // One point short, so the win raises the level for both screens, and the way to the result
    // leads past the level dialog.
    StandBeforeNextLevel(1);
    WinAs(3);
    TapOnTo(screen);
    Wait(0.1f);
    // Empties the list of calls, so that the loop below sees only those made while quitting.
    game().TakeCalls();
    game().Quit();
    for (const auto& call : game().TakeCalls()) EXPECT_NE(call.method, "onPlayLevel");
    EXPECT_THAT(game().TakeExceptions(), testing::IsEmpty());
    // The win was stored when the game quit, and stored once: 12 before it and 13 now.
    EXPECT_EQ(Prefs().GetInt("TOTALWINCOUNT"), 13);
  }
}

TEST_F(WinSequence, VideoMultipliesTheCoinsOnceAndABrokenOffOneNotAtAll) {
  Arrive();
  const int before = WinToResult();
  EXPECT_TRUE(Shows("x7", "ResultDialog"));
  EXPECT_TRUE(Shows("%", "ResultDialog")) << "a record score says whom it beats";

  // This video is closed before its end: nothing is paid, and the offer remains for a second try.
  Tap("FreeCoins");
  Tap("Close");
  Wait(1);
  EXPECT_EQ(Coins(), before + 25);

  Tap("FreeCoins");
  WaitForText("+175", "ResultDialog");
  // Seven times 25 is 175 in all. The 25 are already paid, so the video adds the other 150.
  EXPECT_EQ(Coins(), before + 175);
  Wait(1);
  EXPECT_FALSE(lab::FindButton("FreeCoins"));
  // With the coins multiplied, Done closes the result directly and no bonus box follows.
  Tap("Done");
  EXPECT_FALSE(IsOpen("ResultRewardDialog"));
  EXPECT_FALSE(IsOpen("ResultDialog"));
}

// The score and the moves are grouped by thousands, and the share of players beaten has the
// language's own way with the percent sign, as the statistics have.
TEST_F(WinSequence, TheResultWritesItsFiguresWithTheLanguagesMarks) {
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"English", "15,278", "1,234", false},
      {"German", "15.278", "1.234", true},
      {"French", "15\u00a0278", "1\u00a0234", true},
      {"Vietnamese", "15.278", "1.234", false},
      {"Japanese", "15,278", "1,234", false}};
  for (const auto& [language, score, moves, spaced] : cases) {
    SCOPED_TRACE(language);
    Arrive();
    Languages().SetLanguage(language);
    // The score is set to its final value, so no bonus may be added to it; the long time below
    // sees to that.
    Record().SetScore(15278);
    Record().SetMoves(1234);
    Record().SetPlayedTime(1000001);  // too slow for a time bonus
    WinAs(3);
    TapOnTo("ResultDialog");
    WaitForText("%</size>", "ResultDialog");  // the last line to come in
    EXPECT_TRUE(Shows(score, "ResultDialog"));
    EXPECT_TRUE(Shows(moves, "ResultDialog"));
    // The no-break space before the sign is a matter of its own and does not follow from the
    // marks: Vietnamese groups with points like German but has no space.
    EXPECT_EQ(Shows("\u00a0%</size>", "ResultDialog"), spaced);
  }
}

TEST_F(WinSequence, DoneOpensTheBonusBoxWhichPaysOnlyForItsVideo) {
  for (const bool watch : {false, true}) {
    Arrive();
    const int before = WinToResult();
    Tap("Done");
    WaitForText("+175", "ResultRewardDialog");
    Wait(1);
    // Until the video has been watched there is nothing to claim, only the offer itself.
    EXPECT_FALSE(lab::FindButton("Claim"));
    EXPECT_TRUE(Shows("Watch a video", "ResultRewardDialog"));
    Tap(watch ? "WatchVideo" : "Close", "ResultRewardDialog");
    if (watch) {
      // Beside Claim, the offer that was taken gives way to what it brought.
      WaitUntil([] { return lab::FindButton("Claim").has_value(); }, "Claim");
      EXPECT_FALSE(Shows("Watch a video", "ResultRewardDialog"));
      EXPECT_TRUE(Shows("These coins are yours!", "ResultRewardDialog"));
      Tap("Claim", "ResultRewardDialog");
    }
    EXPECT_FALSE(IsOpen("ResultDialog"));
    // Closing the box keeps the plain 25 coins, and watching raises them to 175. Either way the
    // result closes too.
    EXPECT_EQ(Coins(), before + (watch ? 175 : 25));
    EXPECT_EQ(Player().countTimesOfResultBox(), 0);
  }
}

TEST_F(WinSequence, TimedBonusBoxComesByItselfAndLeavesTheResultOpen) {
  // With this setting off, the box does not wait for Done, which is why it is used below without
  // tapping that first.
  Arrive("modern", R"({"remote": {"ResultBoxIsClickDoneMode": false}})");
  const int before = WinToResult();
  Tap("WatchVideo", "ResultRewardDialog");
  Tap("Claim", "ResultRewardDialog");
  Wait(1);
  EXPECT_EQ(Coins(), before + 175);
  EXPECT_TRUE(Shows("+175", "ResultDialog"));
  // The box has used up the one multiplication, so the result shows its sum and no longer offers a
  // video.
  EXPECT_FALSE(lab::FindButton("FreeCoins"));
  Tap("Done");
  EXPECT_FALSE(IsOpen("ResultDialog"));
}

TEST_F(WinSequence, AVideoTakenBeforeTheTimedBonusBoxCallsTheBoxOff) {
  Arrive("modern", R"({"remote": {"ResultBoxIsClickDoneMode": false}})");
  const int before = WinToResult();
  Tap("FreeCoins");
  WaitForText("+175", "ResultDialog");
  // Leaves time for the box to come by itself, as it would without the video.
  Wait(2);
  EXPECT_FALSE(IsOpen("ResultRewardDialog"));
  EXPECT_EQ(Coins(), before + 175);
}

TEST_F(WinSequence, TheResultListsOtherGamesFromTheDaysSecondWin) {
  const struct {
    int nth;
    const char* games;
    std::size_t cells;
  } cases[] = {{2, R"([{\"name\": \"A\"}, {\"name\": \"B\"}])", 2},
               {1, R"([{\"name\": \"A\"}])", 0},
               {3, "[]", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nth);
    // Doubled braces stand for single ones in the format. The list of games is passed as a string
    // within the JSON, hence the escaped quotes in the table above.
    Arrive("modern", fmt::format(R"({{"answers": {{"hasMore": {}, "getMoreGames": "{}"}}}})",
                                 c.cells > 0, c.games));
    WinAs(c.nth);
    TapOnTo("ResultDialog");
    const auto& result = *UIMgr::Opened<ResultDialog>(eUIClassName::ResultDialog);
    EXPECT_EQ(result.moreGamesFrame().ActiveSelf(), c.cells > 0);
    const Node& content = result.moreGamesRow();
    EXPECT_EQ(content.GetAllInChildren<MoreGameCell>().size(), c.cells);
    if (c.cells > 0) {
      // The row must be about as wide as its frame even with two cells; 10 units are allowed for
      // the border.
      EXPECT_GE(content.Size().x, result.moreGamesFrame().Size().x - 10);
    }
  }
}

}  // namespace
}  // namespace patience
