// The sign-in: its cycle, its dialog and its reminder.

#include "gameflow/flow_test.h"
#include "rewards/sign_in/daily_sign_dialog.h"
#include "support/time_zone.h"
#include "tasks/sign_in/task_daily_sign.h"

namespace patience {
namespace {

constexpr std::string_view kDialog = "DailySignDialog";
constexpr int kHour = 3600;
const DateTime kMorning(2025, 1, 12, 10);

class SignInTest : public FlowTest {
 protected:
  static TaskDailySign& Sign() { return TaskDailySign::S(); }

  /// Taps those buttons of the dialog; answers the coins that this paid.
  int Claim(std::initializer_list<const char*> buttons) {
    const int before = Coins();
    WaitFor(kDialog);
    // The guide lifts "Double" out of the dialog.
    for (std::string_view button : buttons) Tap(button, button == "Double" ? "" : kDialog);
    WaitUntilClosed(kDialog);
    return Coins() - before;
  }

  void LaunchOn(DateTime time) {
    // The game is closed before the clock moves, so the new date is met by a fresh launch and not
    // by a running game.
    game().Quit();
    SetClock(time);
    Launch();
  }

  using Reminder = std::optional<std::pair<std::string, int>>;
  /// The text and delay that the host was last left with.
  Reminder TakeReminder() {
    // The calls are replayed in order: a cancellation clears what was set and a later setting
    // replaces it. Only notifications with this one number count.
    Reminder reminder;
    for (const auto& [method, args] : game().TakeCalls()) {
      if (method == "cancelNotificationNew" && std::get<int>(args[0]) == 11300) reminder.reset();
      if (method == "setNotificationNew" && std::get<int>(args[3]) == 11300) {
        reminder.emplace(std::get<std::string>(args[0]), std::get<int>(args[2]));
      }
    }
    return reminder;
  }
};

TEST_F(SignInTest, AWeekOfSignInsAndAMissedDay) {
  for (const char* flow : {"modern", "classic"}) {
    SCOPED_TRACE(flow);
    Install(flow);
    Launch();
    Prefs().SetInt("TOTALWINCOUNT", 8);
    Prefs().SetInt("Task_15_Step", -1);
    LaunchOn(kMorning);
    EXPECT_EQ(Claim({"Double", "Done"}), 200) << "the first double is free";
    // The free double plays no video, so the video task must not have moved. The paid one further
    // down does finish it.
    EXPECT_FALSE(Prefs().HasKey("DAILYTASKLIST"));

    int day = 0;
    // These are days 2 to 7, and then the cycle starts again with 100 for day 1 and 110 for day 2.
    for (const int coins : {110, 120, 130, 140, 150, 180, 100, 110}) {
      LaunchOn(kMorning.AddDays(++day));
      EXPECT_EQ(Claim({"Done"}), coins) << day;
    }
    // An hour later it is still the same day, so no second claim may be offered.
    LaunchOn(kMorning.AddDays(day).AddSeconds(kHour));
    Wait(3);
    EXPECT_FALSE(IsOpen(kDialog));

    // Two days on, one day has been missed. The cycle falls back to day 1, whose 100 coins are
    // doubled to 200.
    LaunchOn(kMorning.AddDays(day + 2));
    EXPECT_EQ(Claim({"Double", "Done"}), 200);
    EXPECT_EQ(Prefs().GetString("DAILYTASKLIST"), "3-finish-0");
    EXPECT_EQ(Sign().GetDailyAwardMultiple(), 2);
  }
}

TEST_F(SignInTest, APlainClaimCanBeDoubledLaterButNoFurther) {
  // Day 7 is stored as claimed once, which paid 180. Doubling it shows 360 in the dialog but pays
  // only the other 180.
  Arrive("classic", "{}", [] { lab::StoreSignIn(kMorning, 7, 1); });
  Tap("DailySign");
  Tap("Double");
  Wait(1);
  Tap("Close");  // breaks the video off
  Wait(1);
  EXPECT_FALSE(lab::FindButton("Done"));
  EXPECT_EQ(Claim({"Close"}), 0);

  Tap("DailySign");
  Tap("Double");
  WaitForText("360", kDialog);
  EXPECT_FALSE(lab::FindButton("Close", kDialog));
  EXPECT_EQ(Claim({"Done"}), 180);
  Wait(1);
  EXPECT_FALSE(lab::FindButton("DailySign"));

  // The dialog is opened by force for a day that is already doubled, and "Done" must pay nothing
  // more.
  DailySignDialog::Show(7, nullptr);
  EXPECT_EQ(Claim({"Done"}), 0);
}

TEST_F(SignInTest, AClockSetBackNeitherPaysNorTrapsThePlayer) {
  Arrive("classic", "{}", [] { lab::StoreSignIn(kMorning, 3, 1); });
  Tap("DailySign");
  EXPECT_EQ(Claim({"Close"}), 0);
  // The last claim now lies two days in the future. The dialog must still close, no prompt may ask
  // for a claim, and the stored day stays at 3.
  SetClock(kMorning.AddDays(-2));
  DailySignDialog::Show(Sign().GetCurrentSignedDay(), nullptr);
  EXPECT_EQ(Claim({"Close"}), 0);
  EXPECT_FALSE(Sign().hasAppLaunchNotificationUI());
  EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
  EXPECT_EQ(Sign().GetDailyAwardDay(), 3);
}

TEST_F(SignInTest, ADayLaterIsACalendarDay) {
  const TimeZone berlin(TimeZone::kCentralEurope);
  Arrive();
  // Clocks change on both dates, so the day that starts at midnight lasts 23 hours in March and 25
  // in October. Counting whole blocks of 24 hours could miss the next day or put it off.
  for (const DateTime change : {DateTime(2025, 3, 30, 12), DateTime(2025, 10, 26, 12)}) {
    lab::StoreSignIn(change, 3, 1);
    SetClock(change.AddDays(1));
    EXPECT_EQ(Sign().GetCurrentSignedDay(), 4);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(), 0);
  }
  const TimeZone elsewhere("EST5");
  EXPECT_EQ(Sign().GetCurrentSignedDay(), 1);
}

TEST_F(SignInTest, WithoutAVideoThePromptWaitsTwoMinutesForAReturnHome) {
  // The two minutes pass by the clock, or in play while the clock is set back an hour.
  for (const bool setBack : {false, true}) {
    SCOPED_TRACE(setBack);
    Arrive("classic", R"({"ads": "none"})", [] { lab::StoreSignIn(kMorning.AddDays(-1), 1, 1); });
    EXPECT_FALSE(Sign().GetTodayIsSigned());
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
    StartSpider();
    if (setBack) {
      // Setting the clock back makes the time since the launch negative by the clock, so here only
      // the 120 seconds of play can end the wait.
      SetClock(DateTime::Now().AddSeconds(-3600));
      Wait(120);
    } else {
      SetClock(DateTime::Now().AddSeconds(120));
    }
    Tap("Pause");
    Tap("Home");
    WaitUntil([] { return lab::FindButton("Done", kDialog).has_value(); }, "Done");
    Wait(1);
    EXPECT_FALSE(lab::FindButton("Double"));
    // With no video to offer, "Done" stands alone and has its own place at x 320.
    EXPECT_NEAR(lab::FindButton("Done")->at.x, 320, 1);
    EXPECT_EQ(Claim({"Done"}), 110);
  }
}

TEST_F(SignInTest, TheReminderComesADayLaterWithinWakingHours) {
  // The reminder is due 24 hours after the claim but is moved to between 9:00 and 21:00. A claim
  // at 7:10 gives 24 hours and 1:50 more, up to 9:00; one at 21:30 gives 23:30, back to 21:00;
  // noon needs no change.
  const struct {
    int hour, minute, day, delay;
    const char* text;
  } cases[] = {{7, 10, 3, 25 * kHour + 50 * 60, "on day 3."},
               {21, 30, 7, 23 * kHour + 30 * 60, "A new week"},
               {12, 0, 1, 24 * kHour, "on day 1."}};
  Arrive();
  for (const auto& c : cases) {
    SetClock({2025, 1, 12, c.hour, c.minute});
    Sign().SetTodayIsSigned(c.day);
    const Reminder reminder = TakeReminder();
    ASSERT_TRUE(reminder);
    EXPECT_THAT(reminder->first, testing::HasSubstr(c.text));
    EXPECT_EQ(reminder->second, c.delay);
  }
  // The last claim was at noon on the 12th. At 11:00 the next day one hour is left to wait, and at
  // noon the time has come, so leaving the app sets no further reminder.
  SetClock({2025, 1, 13, 11});
  Sign().OnEnterBackground();
  EXPECT_EQ(TakeReminder().value().second, kHour);
  SetClock({2025, 1, 13, 12});
  Sign().OnEnterBackground();
  EXPECT_FALSE(TakeReminder());
}

TEST_F(SignInTest, AnUpgradeTakesOldRecordsOnlyWhenItHasNone) {
  Arrive();
  const std::string today = Prefs().GetString("Task_1_DailyAwardTime");
  // No old record is stored yet, so the upgrade leaves the sign-in at day 3.
  Sign().OnVersionUpgrade("4.2.0");
  EXPECT_EQ(Sign().GetCurrentSignedDay(), 3);

  Prefs().SetString("GETDAILYAWARDTIME", today);
  Prefs().SetInt("GETDAILYAWARDDAY", 5);
  Prefs().SetInt("GETDAILYAWARDMULTIPLE", 1);
  // Old and new records now stand side by side, and the new one wins: the day stays 3 and does not
  // become 5.
  Sign().OnVersionUpgrade("4.2.0");
  EXPECT_EQ(Sign().GetCurrentSignedDay(), 3);

  Prefs().DeleteKey("Task_1_DailyAwardTime");
  // Even without a new record, an upgrade from 8.0.2 leaves the old one alone, while 8.0.1 still
  // takes it over with its day and its multiple.
  Sign().OnVersionUpgrade("8.0.2");
  EXPECT_FALSE(Sign().GetTodayIsSigned());
  Sign().OnVersionUpgrade("8.0.1");
  EXPECT_EQ(Sign().GetCurrentSignedDay(), 5);
  EXPECT_EQ(Sign().GetDailyAwardMultiple(), 1);
}

}  // namespace
}  // namespace patience
