// The daily challenge: its rules, its records and its screens.

#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/kit.h"
#include "engine/ui/text.h"
#include "gameflow/flow_test.h"
#include "lab/spider_play.h"
#include "rewards/challenge/challenge_rules.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using namespace challenge;

TEST(ChallengeRules, CrownsEarnMedalsAndFillTheBar) {
  using enum Medal;
  // Bronze takes 10 crowns, Silver 20 and Gold the whole month, so 30 crowns are Gold in a month
  // of 30 days but still Silver in one of 31. A medal is held from its step onwards but is just
  // won only at the exact count: 10 gives Bronze in both columns, 15 only in the first.
  const struct {
    int crowns, days;
    Medal held, justWon;
    float bar;
  } cases[] = {{0, 31, None, None, 0},          {9, 31, None, None, 0.297f},
               {10, 31, Bronze, Bronze, 0.33f}, {15, 31, Bronze, None, 0.495f},
               {20, 30, Silver, Silver, 0.66f}, {25, 30, Silver, None, 0.83f},
               {28, 28, Gold, Gold, 1},         {30, 31, Silver, None, 0.969f},
               {31, 31, Gold, Gold, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}/{}", c.crowns, c.days));
    EXPECT_EQ(MedalFor(c.crowns, c.days), c.held);
    EXPECT_EQ(MedalWonBy(c.crowns, c.days), c.justWon);
    // The bar climbs 0.33 for each of the first two medals and shares the last 0.34 among the days
    // left after 20. For 25 of 30 that is 0.66 + 0.34 * 5 / 10 = 0.83, and for 30 of 31 it is 0.66
    // + 0.34 * 10 / 11, about 0.969.
    EXPECT_NEAR(BarValue(c.crowns, c.days), c.bar, 0.001f);
  }
}

class ChallengeTest : public FlowTest {
 protected:
  static DataManager& Data() { return DataManager::S(); }
  static std::string StoredDays() { return Prefs().GetString("DAILYCHALLENGELIST"); }
  static std::string StoredMedals() { return Prefs().GetString("MEDALLIST"); }
  static std::string PlayCaption() { return lab::FindButton("Play", "DailyChallengePanel")->text; }

  // The clock is set before the sign-in is stored, and the test's own preparation runs last, so it
  // can build on both or replace what they left.
  void ArriveOn(DateTime date, const Action& prepare, const std::string& flow = "classic") {
    Arrive(flow, "{}", [&] {
      SetClock(date);
      lab::StoreSignIn(date, 1, 2);
      prepare();
    });
  }

  /// The icons that the buttons of that name wear.
  static std::vector<std::string> IconsOf(std::string_view button) {
    std::vector<std::string> icons;
    for (const auto* image : Scene::Root().GetAllInChildren<Image>()) {
      const std::string& sprite = image->sprite.Name();
      if (!sprite.starts_with("icons/") || !image->node().IsActive()) continue;
      // An icon may lie at any depth below its button, so the search climbs through all its
      // ancestors. The name alone is not enough: the node must also carry a Button.
      for (const Node* node = &image->node(); node; node = node->Parent()) {
        if (node->name == button && node->Get<Button>()) icons.push_back(sprite);
      }
    }
    return icons;
  }

  // A running game is first left through "NewGame", because the calendar is reached from the
  // choice that follows. At home that step is skipped. The second of waiting lets the panel settle
  // before positions and texts are read.
  void OpenCalendar() {
    if (Flow().IsInGame()) Tap("NewGame");
    Tap("DailyChallenge");
    Wait(1);
  }
};

TEST_F(ChallengeTest, OffersTheLatestDayWithoutACrown) {
  ArriveOn({2025, 1, 2, 10}, [] {});
  EXPECT_EQ(Data().GetNextDailyChallengeDay(true), "2025-1-2");
  // With false the answer comes from the month before, here its last day, even though today is
  // still open.
  EXPECT_EQ(Data().GetNextDailyChallengeDay(false), "2024-12-31");

  Data().AddDailyChallengeData(2025, "1-2");
  EXPECT_EQ(Data().GetNextDailyChallengeDay(true), "2025-1-1");
  Data().AddDailyChallengeData(2025, "1-1");
  Data().AddDailyChallengeData(2024, "12-31");
  EXPECT_EQ(Data().GetNextDailyChallengeDay(true), "2024-12-30");
  // A day that is already won and texts that are not a plain month and day must leave the record
  // as it was. The stored strings below would show a doubled or half-read entry.
  for (const char* ignored : {"1-2", "1", "1-3-1", "a-b", ""}) {
    Data().AddDailyChallengeData(2025, ignored);
  }
  // Each entry is month, day and a flag. Only the crown for today, 2 January, ends in 1; the two
  // for earlier days end in 0.
  EXPECT_EQ(StoredDays(), "1-2-1,1-1-0,12-31-0");
  // The last number is a count of crowns and not a day: two in January and one in December.
  EXPECT_EQ(StoredMedals(), "2025-1-2,2024-12-1");
  EXPECT_EQ(Prefs().GetInt("LASTCHALLENGEYEAR"), 2025);

  // The 31st is won already, so these thirty days complete December. With both days of January won
  // too, no open day is left in the two months on offer and the answer is empty.
  for (int day = 1; day <= 30; ++day) Data().AddDailyChallengeData(2024, fmt::format("12-{}", day));
  EXPECT_EQ(Data().GetNextDailyChallengeDay(true), "");
  EXPECT_EQ(StoredMedals(), "2025-1-2,2024-12-31");
}

TEST_F(ChallengeTest, TheCalendarWearsTheKitAndFillsItsCard) {
  const auto bottomOf = [](std::string_view day) {
    for (const lab::SeenText& seen : lab::VisibleTexts()) {
      // The node's name keeps other texts with the same digits out of the search. A day that is
      // not found throws, since any default position could let a comparison pass by chance.
      if (seen.component->node().name == "TextDay" && seen.text == day) return seen.bottom;
    }
    throw std::runtime_error(fmt::format("no day {}", day));
  };
  // February 2025 takes five weeks and March six; the days to come are March's 4th onwards.
  ArriveOn({2025, 3, 3, 10}, [] { lab::StoreCrowns(2025, 3, 3); });
  OpenCalendar();
  EXPECT_THAT(TextsOffTheKit("DailyChallengePanel", true), testing::IsEmpty());
  const float lastOfFebruary = bottomOf("28");
  const Vec2 play = lab::FindButton("Play")->at;
  const Rect view = Camera::View();
  // Which corner of the view is lower on the screen depends on the direction of the y axis, so the
  // larger screen y of the two is taken.
  const float screenBottom =
      std::max(Camera::WorldToScreen(view.Min()).y, Camera::WorldToScreen(view.Max()).y);
  // The position is the button's centre. Half its height is therefore added to the margin of three
  // grid steps that must stay free below its edge.
  EXPECT_GE(screenBottom - play.y, theme::kButtonHeight / 2 + 3 * theme::kGrid);

  Tap("NextMonth");
  EXPECT_THAT(TextsOffTheKit("DailyChallengePanel", true), testing::IsEmpty());
  EXPECT_NEAR(bottomOf("31"), lastOfFebruary, theme::kGrid) << "no empty strip below five weeks";
  // A day that is won already is offered again in the kit's plain style.
  const Node& panel = *UIMgr::current()->GetOpenedUIPanelByName(eUIClassName::DailyChallengePanel);
  for (const Button* button : panel.GetAllInChildren<Button>()) {
    if (button->node().name != "Play") continue;
    EXPECT_EQ(kit::LabelOf(*button).color, theme::kInk);
    EXPECT_EQ(button->node().Child(1).Require<Image>().color, theme::kPaperShade);
  }
}

// Walks through both months on offer: the one that the calendar picks by itself, a won day that
// can be replayed, a coming day that must not react, and a chosen day that is played and then left
// through "Back".
TEST_F(ChallengeTest, TheCalendarChoosesOnlyDaysThatHaveCome) {
  ArriveOn({2025, 3, 3, 10}, [] { lab::StoreCrowns(2025, 3, 3); });
  OpenCalendar();
  EXPECT_TRUE(Shows("Feb 28")) << "March is all won so far";
  EXPECT_TRUE(Shows("0/28"));
  EXPECT_EQ(PlayCaption(), "Play");
  // February is the month before the current one, and the calendar reaches no further back.
  EXPECT_FALSE(lab::FindButton("PreviousMonth"));

  Tap("NextMonth");
  EXPECT_TRUE(Shows("Mar 3"));
  EXPECT_TRUE(Shows("3/31"));
  EXPECT_EQ(PlayCaption(), "Replay");
  // The month begins on a Saturday, so the 2nd starts the next row and the 4th follows the 3rd.
  const Vec2 first = lab::FindButton("1")->at, second = lab::FindButton("2")->at;
  const Vec2 third = lab::FindButton("3")->at;
  EXPECT_GT(first.x, third.x);
  EXPECT_LT(first.y, second.y);
  // The position of the 4th is worked out from its neighbours: the 2nd to the 3rd is one column,
  // and the same step from the 3rd lands on the 4th. The tap must leave the 3rd chosen.
  game().Tap(third + (third - second));
  EXPECT_TRUE(Shows("Mar 3"));

  Tap("PreviousMonth");
  Tap("27");
  Tap("Play");
  Tap("Spider");
  WaitForText("2025/2/27", "DailyChallengeDateDialog");
  EXPECT_EQ(Data().challengeID, 54);
  WaitUntilClosed("DailyChallengeDateDialog");

  Tap("Pause");
  // In a challenge the pause dialog offers the way back to the calendar and no new deal. The
  // calendar then opens at the month of the day that was played, February, although today is in
  // March.
  EXPECT_FALSE(lab::FindButton("NewDeal"));
  EXPECT_EQ(lab::FindButton("Back", "BackDialog")->text, "Back");
  EXPECT_EQ(IconsOf("Back"), std::vector<std::string>{"icons/back"});
  Tap("Back", "BackDialog");
  WaitForText("February", "DailyChallengePanel");
}

TEST_F(ChallengeTest, TheGameChoiceStartsAChallengeOfEitherGame) {
  for (const auto& [button, type] :
       {std::pair{"Spider", eGameType::Spider}, {"Solitaire", eGameType::Solitaire}}) {
    SCOPED_TRACE(button);
    // Each pass arrives afresh, so the second game's challenge does not start from what the first
    // one left behind.
    ArriveOn({2025, 3, 3, 10}, [] {});
    Player().set_totalSolitaireWinCount(1);  // past the tutorial
    OpenCalendar();
    Tap("Play");
    Tap(button, "StartGameModeDialog");
    WaitForText("2025/3/3", "DailyChallengeDateDialog");
    WaitUntilClosed("DailyChallengePanel");
    EXPECT_TRUE(Flow().IsInGame());
    EXPECT_EQ(Flow().GameType(), type);
  }
}

TEST_F(ChallengeTest, TheDateComesBackAfterALongLookAwayFromTheGameButNotAtHome) {
  ArriveOn({2025, 3, 3, 10}, [] {});
  OpenCalendar();
  Tap("Play");
  Tap("Spider", "StartGameModeDialog");
  WaitForText("2025/3/3", "DailyChallengeDateDialog");
  WaitUntilClosed("DailyChallengeDateDialog");

  // The limit lies somewhere between the two looks: four seconds away must not bring the date
  // back, six must.
  const struct {
    float seconds;
    bool dateAgain;
  } looks[] = {{4, false}, {6, true}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.seconds);
    Tap("Pause");
    Wait(look.seconds);
    Tap("Close", "BackDialog");
    Wait(0.1f);
    EXPECT_EQ(IsOpen("DailyChallengeDateDialog"), look.dateAgain);
    WaitUntilClosed("DailyChallengeDateDialog");
  }

  // Here the whole app is left and not just the table, which brings up the pause panel as well.
  StayAway(6);
  EXPECT_TRUE(IsOpen("PausePanel"));
  EXPECT_TRUE(IsOpen("DailyChallengeDateDialog")) << "the date shows over the pause panel too";
  Tap("Continue", "PausePanel");
  WaitUntilClosed("DailyChallengeDateDialog");

  // The same six seconds would bring the date back on a return to the table. Going home ends the
  // challenge on screen, so nothing may appear there.
  Tap("Pause");
  Wait(6);
  Tap("Home", "BackDialog");
  Wait(0.1f);
  EXPECT_FALSE(Flow().IsInGame());
  EXPECT_FALSE(IsOpen("DailyChallengeDateDialog"));
}
TEST_F(ChallengeTest, TheTenthCrownBringsItsMedalOnce) {
  // Nine crowns are stored and the calendar offers today, the 12th. The win is therefore the tenth
  // crown although it is not won on the 10th, and the "2025-1-10" checked below means ten crowns
  // in January.
  ArriveOn(
      {2025, 1, 12, 10}, [] { lab::StoreCrowns(2025, 1, 9); }, "modern");
  OpenCalendar();
  Tap("Play");
  WaitUntilClosed("DailyChallengePanel");
  lab::WinSpider(game());
  TapOnTo("DailyChallengeSuccessDialog");
  WaitForText("9/31", "DailyChallengeSuccessDialog");
  WaitForText("10/31", "DailyChallengeSuccessDialog");
  WaitForText("Bronze", "DailyChallengeSuccessDialog");
  TapOnTo("ResultDialog");
  EXPECT_THAT(StoredDays(), testing::EndsWith(",1-9-1,1-12-1"));
  EXPECT_EQ(StoredMedals(), "2025-1-10");
  EXPECT_EQ(Player().newMedalCount(), 1);
  // Task 1 is finished and its reward taken. The same win also counts as one game played, which is
  // the 1 behind task 2.
  EXPECT_EQ(Prefs().GetString("DAILYTASKLIST"), "1-finish-1,2-1,3-1");

  Relaunch();
  lab::ClosePrompts(game());
  OpenCalendar();
  Tap("12");
  Tap("Play");
  Wait(4);
  // Taking the sounds empties the list, so the check after the win hears only what the replay
  // itself caused.
  game().TakeSounds();
  WinAs(2);
  TapOnTo("ResultDialog");
  EXPECT_THAT(game().TakeSounds(), testing::Not(testing::Contains("get_crown")));
  // Replaying the 12th must add neither an eleventh crown nor a second new medal.
  EXPECT_EQ(StoredMedals(), "2025-1-10");
  EXPECT_EQ(Player().newMedalCount(), 1);
}

// Quits at one stage after another between the win and its result. The crown and the medal count
// must be stored by then at each stage, and the next launch must neither repeat the won deal nor
// offer its day again.
TEST_F(ChallengeTest, AWinCountsOnceThoughTheGameIsClosedBeforeItsResult) {
  const struct {
    const char* quitAt;  // empty: during the win animation
    bool levelUp;
  } cases[] = {{"", false},
               {"BestScoreDialog", false},
               {"DailyChallengeSuccessDialog", false},
               {"WinRewardDialog", false},
               {"LevelUpDialog", true},
               {"ResultDialog", false}};
  for (const auto& [quitAt, levelUp] : cases) {
    SCOPED_TRACE(quitAt);
    ArriveOn(
        {2025, 1, 12, 10}, [] { lab::StoreCrowns(2025, 1, 9); }, "modern");
    // Leaves the player one point short of the next level, so that the experience of this win is
    // sure to bring up the level dialog.
    if (levelUp) Data().AddExp(Data().GetNextLevelNeedExp() - Data().Exp() - 1);
    OpenCalendar();
    Tap("Play");
    WaitUntilClosed("DailyChallengePanel");
    Player().set_todayWinCount(1);  // the first win of all would pass over the record
    lab::WinSpider(game());
    if (*quitAt) TapOnTo(quitAt);
    game().Quit();
    EXPECT_THAT(game().TakeExceptions(), testing::IsEmpty());
    EXPECT_THAT(StoredDays(), testing::EndsWith(",1-9-1,1-12-1"));
    EXPECT_EQ(StoredMedals(), "2025-1-10");
    // The result's task dialog had taken the challenge task's reward; it waits otherwise.
    EXPECT_EQ(Prefs().GetString("DAILYTASKLIST"),
              fmt::format("1-finish-{:d},2-1,3-1", quitAt == std::string_view("ResultDialog")));

    Relaunch();
    lab::ClosePrompts(game());
    // The 12th is won and stored, so the latest open day is the 11th. An answer of 12 would mean
    // that the crown was lost with the quit.
    EXPECT_EQ(Data().GetNextDailyChallengeDay(true), "2025-1-11");
    ASSERT_TRUE(Flow().IsInGame());
    EXPECT_EQ(Flow().GameDealType(), eGameDealType::Play) << "the won deal must not come back";
    EXPECT_EQ(Record().Moves(), 0);
  }
}

TEST_F(ChallengeTest, AWinAfterItsMonthHasLeftTheCalendarKeepsTheMedal) {
  ArriveOn(
      {2025, 2, 28, 23}, [] { lab::StoreCrowns(2025, 1, 25); }, "modern");
  OpenCalendar();
  // January still stands beside February on the calendar, so one of its open days can be started
  // shortly before the month changes.
  Tap("PreviousMonth");
  Tap("Play");
  Wait(4);
  // At one o'clock on 1 March the calendar holds February and March, and January drops out while
  // its challenge is still being played. The game then runs for over a minute under the new date
  // before the win.
  SetClock({2025, 3, 1, 1});
  Wait(61);
  game().TakeSounds();
  WinAs(1);
  TapOnTo("ResultDialog");
  EXPECT_THAT(game().TakeSounds(), testing::Not(testing::Contains("get_crown")));
  // January's days are gone from the list, and the late win must not start it again. The medal
  // count stays at 25: it neither rises to 26 nor falls back to a count made from the emptied
  // list.
  EXPECT_EQ(StoredDays(), "");
  EXPECT_EQ(StoredMedals(), "2025-1-25");
}

TEST_F(ChallengeTest, TheMedalRoomRunsFromTheFirstCrownToToday) {
  const auto months = [] {
    const auto isMonth = [](const auto& button) { return button.name.starts_with("Month"); };
    return std::ranges::count_if(lab::ReachableButtons(), isMonth);
  };
  ArriveOn({2025, 6, 10, 10}, [] {
    // Two of the entries cannot be read as a month: one is plain text, the other names a 13th
    // month. They must be passed over without disturbing the entries around them or the range of
    // years.
    Prefs().SetString("MEDALLIST", "2025-4-30,2024-3-20,nonsense,2024-13-1,2025-6-9");
    Prefs().SetInt("NEWMEDALCOUNT", 2);
  });
  OpenCalendar();
  Tap("Medals");
  WaitForText("9/30\nWin 1 more for the Bronze", "MedalRoomDailog");
  // Opening the room counts as having seen the new medals, so the stored 2 falls to 0.
  EXPECT_EQ(Player().newMedalCount(), 0);
  Tap("Month4");
  EXPECT_TRUE(Shows("won all medals"));
  // The current year ends at today's month: January to June are six buttons.
  EXPECT_EQ(months(), 6);
  EXPECT_FALSE(lab::FindButton("NextYear"));

  Tap("PreviousYear");
  // Turning to another year only changes the months on offer. April 2025 stays described until a
  // month is tapped.
  EXPECT_TRUE(Shows("April 2025"));
  // The first crown on record is from March 2024, so that year runs from March to December, ten
  // months, and no earlier year can be reached.
  EXPECT_EQ(months(), 10);
  EXPECT_FALSE(lab::FindButton("PreviousYear"));
  Tap("Month3");
  EXPECT_TRUE(Shows("20/31\nWin 11 more for the Gold"));
}

// The chosen day and the medal room's month are written as each language writes a date.
TEST_F(ChallengeTest, DatesAreWrittenAsTheLanguageWritesThem) {
  // The short day and the month's heading need separate forms: Russian shortens the month after a
  // day but writes it in full in the heading, and the heading begins with a capital even where the
  // short form has a small letter.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"English", "Aug 14", "August 2025"},       {"German", "14. Aug.", "August 2025"},
      {"French", "14 août", "Août 2025"},         {"Spanish", "14 ago", "Agosto 2025"},
      {"Portuguese", "14 de ago", "Agosto 2025"}, {"Italian", "14 ago", "Agosto 2025"},
      {"Russian", "14 авг.", "Август 2025"},      {"Swedish", "14 aug.", "Augusti 2025"},
      {"Norwegian", "14. aug.", "August 2025"},   {"Dutch", "14 aug.", "Augustus 2025"},
      {"Finnish", "14. elok.", "Elokuu 2025"},    {"Vietnamese", "14 thg 8", "Tháng 8 năm 2025"},
      {"Korean", "8월 14일", "2025년 8월"},       {"Japanese", "8月14日", "2025年8月"}};
  for (const auto& [language, day, month] : cases) {
    SCOPED_TRACE(language);
    ArriveOn({2025, 8, 14, 10}, [&] { Languages().SetLanguage(language); });
    OpenCalendar();
    EXPECT_TRUE(Shows(day, "DailyChallengePanel"));
    Tap("Medals");
    Wait(1);
    EXPECT_TRUE(Shows(month, "MedalRoomDailog"));
  }
}

TEST_F(ChallengeTest, TheTrophyListOpensAtThePlayersLevel) {
  Arrive("classic");
  for (const int level : {1, 2500}) {
    // The experience is set to just what the level needs, and the new launch makes the game read
    // it.
    Prefs().SetInt("EXP", Data().GetLevelExp(level));
    lab::LaunchQuietly(game());
    Tap("Trophy");
    Wait(1);
    EXPECT_TRUE(Shows(fmt::format("Level  {}", level), "TrophyPanel"));
    // A second row proves that the list stands properly at both ends: from level 1 it must reach
    // up to 4, and at 2500 it must show 2497, three rows back.
    EXPECT_TRUE(Shows(level == 1 ? "Level  4" : "Level  2497", "TrophyPanel"));
  }
}

}  // namespace
}  // namespace patience
