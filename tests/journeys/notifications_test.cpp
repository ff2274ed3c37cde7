/*
 * Moves the clock, pauses and resumes the game, and replays the host calls it makes to learn which
 * notifications would be left pending. LeaveAt and ReturnAt each empty the call record first, so
 * an answer covers a single transition. What the game remembers carries over from one transition
 * to the next, so the order of departures and returns in a test is part of its meaning.
 */
#include "data/storage/player_storage_mgr.h"
#include "engine/io/localisation.h"
#include "services/bridge/wn_jni.h"
#include "support/game_test.h"
#include "support/time_zone.h"
#include "tasks/notifications/vo_push.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The night and Saturday ids are bases: nights take 11600 to 11629, Saturdays 11700 to 11703, with
// the offset counting reminders, not days from today.
constexpr int kIdle = 11200, kDailyTask = 11400, kNextNoon = 11500, kNight = 11600,
              kSaturday = 11700;
constexpr int kHour = 3600, kDay = 24 * kHour;
// The weekday matters: day 2 is a Friday, and days 3, 10 and 17 are Saturdays.
const DateTime kWednesday(2025, 1, 15);

DateTime At(int days, int hour, int minute = 0, int second = 0) {
  return kWednesday.AddDays(days).AddSeconds(hour * kHour + minute * 60 + second);
}

class NotificationsTest : public GameTest {
 protected:
  struct Notification {
    std::string text;
    int delay;
  };
  using Pending = std::map<int, Notification>;

  void LaunchAt(DateTime time) {
    SetClock(time);
    Launch();
  }

  /// Sends the game to the background, and answers what it schedules there.
  Pending LeaveAt(DateTime time) {
    SetClock(time);
    game().TakeCalls();
    game().Pause();
    Pending pending;
    // Replays the calls in order, so a cancel removes what was set before it and a later set
    // replaces an earlier one; what is left is the final state.
    for (const auto& [method, args] : game().TakeCalls()) {
      if (method == "cancelNotificationNew") pending.erase(std::get<int>(args[0]));
      if (method != "setNotificationNew") continue;
      pending[std::get<int>(args[3])] = {std::get<std::string>(args[0]), std::get<int>(args[2])};
    }
    return pending;
  }

  /// Comes back, and answers for each reported notification whether it counted as the cause.
  std::vector<bool> ReturnAt(DateTime time) {
    SetClock(time);
    game().TakeCalls();
    game().Resume();
    std::vector<bool> awoken;
    for (const auto& [method, args] : game().TakeCalls()) {
      if (method == "clientPushAwoke") awoken.push_back(std::get<double>(args[2]) > 0);
    }
    return awoken;
  }

  static std::string TextOf(std::string_view term) { return VoPush::FormatPushStr(Tr(term)); }
};

// The 35 are 1 idle reminder, 30 nights and 4 Saturdays. Leaving at 18:00, the first night at
// 19:45 is 6300 seconds away, the second 92700.
TEST_F(NotificationsTest, APauseSchedulesTheIdleReminderThirtyNightsAndFourSaturdays) {
  LaunchAt(At(0, 18));
  const Pending pending = LeaveAt(At(0, 18));
  EXPECT_EQ(pending.size(), 35u);
  EXPECT_EQ(pending.at(kIdle).delay, 180);
  EXPECT_EQ(pending.at(kIdle).text, "Your cards are waiting in Patience.");
  for (int day = 0; day < 30; ++day) {
    EXPECT_NEAR(pending.at(kNight + day).delay, day * kDay + kHour + 45 * 60, 1);
    EXPECT_EQ(pending.at(kNight + day).text, TextOf(fmt::format("DailyNightPush{}", day + 1)));
  }
  for (int week = 0; week < 4; ++week) {
    EXPECT_NEAR(pending.at(kSaturday + week).delay, At(3 + 7 * week, 12, 30) - At(0, 18), 1);
  }
  EXPECT_THAT(Languages().MissingTerms(), IsEmpty());
}

TEST_F(NotificationsTest, TheIdleReminderKeepsToTheDay) {
  // The reminder is due 180 seconds after leaving, unless that falls outside the day. 06:03 moves
  // to 08:00; 20:00:30 still stands; 20:01:30 moves to 08:00 the next day, a delay of 43290
  // seconds.
  const std::pair<DateTime, DateTime> cases[] = {
      {At(0, 6), At(0, 8)}, {At(1, 19, 57, 30), At(1, 20, 0, 30)}, {At(2, 19, 58, 30), At(3, 8)}};
  LaunchAt(At(0, 5));
  for (const auto& [leaving, reminder] : cases) {
    EXPECT_EQ(LeaveAt(leaving).at(kIdle).delay, reminder - leaving);
    ReturnAt(leaving.AddSeconds(10));
  }
}

TEST_F(NotificationsTest, APlayerWhoAnswersTheIdleReminderIsSparedTheNext) {
  LaunchAt(At(0, 9));
  LeaveAt(At(0, 9));
  EXPECT_THAT(ReturnAt(At(0, 9, 0, 1)), IsEmpty());
  EXPECT_FALSE(LeaveAt(At(0, 9, 0, 1)).contains(kIdle)) << "the same departure";
  ReturnAt(At(0, 9, 1));
  // The 9:00 reminder never fired, so the first text is still to come. This one fires at 9:05 and
  // the next at 9:43, and each firing moves the text on by one.
  EXPECT_EQ(LeaveAt(At(0, 9, 2)).at(kIdle).text, TextOf("IdlePush1"));

  EXPECT_THAT(ReturnAt(At(0, 9, 15)), ElementsAre(true));
  // The return ten minutes after the reminder counted as an answer, which silences one departure;
  // the next, at 9:40, is reminded again.
  EXPECT_FALSE(LeaveAt(At(0, 9, 20)).contains(kIdle));
  EXPECT_THAT(ReturnAt(At(0, 9, 30)), IsEmpty());
  EXPECT_EQ(LeaveAt(At(0, 9, 40)).at(kIdle).text, TextOf("IdlePush2"));

  EXPECT_THAT(ReturnAt(At(0, 16)), ElementsAre(false)) << "reported, but too late to be the cause";
  EXPECT_EQ(LeaveAt(At(0, 17)).at(kIdle).text, TextOf("IdlePush3"));

  ReturnAt(At(0, 17, 1));
  WnJni::SetIsPausedByApp(true);
  const Pending duringAnAd = LeaveAt(At(0, 17, 2));
  EXPECT_FALSE(duringAnAd.contains(kIdle));
  EXPECT_TRUE(duringAnAd.contains(kNight));
}

TEST_F(NotificationsTest, TextsMoveOnByTheRemindersThatFired) {
  // The index counts from zero and wraps at 30: the third night takes (28 + 2) % 30 = 0, the first
  // text. After three nights have fired, (28 + 3) % 30 = 1 gives the second. Saturdays wrap at 4
  // in the same way, so the fourth one ahead is back at the first text.
  Prefs().SetInt("Task_10_NightPushStrIndex", 28);
  LaunchAt(At(0, 21));
  EXPECT_EQ(LeaveAt(At(0, 21)).at(kNight + 2).text, TextOf("DailyNightPush1"));
  ReturnAt(At(4, 9));  // three nights and a Saturday later
  const Pending pending = LeaveAt(At(4, 10));
  EXPECT_EQ(pending.at(kNight).text, TextOf("DailyNightPush2"));
  EXPECT_EQ(pending.at(kSaturday).text, TextOf("SatNoonPush2"));
  EXPECT_EQ(pending.at(kSaturday + 3).text, TextOf("SatNoonPush1"));
}

TEST_F(NotificationsTest, HalfDoneDailyTasksTakeThisEvening) {
  // The task reminder comes at 19:30, so leaving at 20:00 is too late for it. Half-done tasks push
  // the first night to tomorrow even with the reward switch off; only finished tasks leave
  // tonight's 19:45 in place.
  const struct {
    std::string progress;
    int hour;
    bool rewardSwitch, reminded;
    int firstNight;
  } cases[] = {{"2-finish-1", 18, true, true, 1},
               {"2-finish-1", 20, true, false, 1},
               {"1-finish-1,2-finish-1,3-finish-1", 18, true, false, 0},
               {"2-finish-1", 18, false, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << " at " << c.hour);
    Install();
    Prefs().SetString("DAILYTASKDATE", kWednesday.DateText());
    Prefs().SetString("DAILYTASKLIST", c.progress);
    Prefs().SetInt("VoPush_RewardPushOpen", c.rewardSwitch);
    LaunchAt(At(0, c.hour));
    const Pending pending = LeaveAt(At(0, c.hour));
    // Has to be an ASSERT, since at() below throws when the id is missing.
    ASSERT_EQ(pending.contains(kDailyTask), c.reminded);
    if (c.reminded) {
      EXPECT_NEAR(pending.at(kDailyTask).delay, 90 * 60, 1);
    }
    EXPECT_NEAR(pending.at(kNight).delay, At(c.firstNight, 19, 45) - At(0, c.hour), 1);
  }
}

TEST_F(NotificationsTest, AFridaysWinsTakeSaturdayNoonOnceEver) {
  // The fourth figure, 1180, and the two wins set below both have to turn up in the text.
  Prefs().SetString("SPIDERHISTORYSTATISTICSDATA_1_0", "0,3,2,1180,90,200,500");
  LaunchAt(At(2, 15));
  PlayerStorageMgr::S().set_todayWinCount(2);
  Pending pending = LeaveAt(At(2, 15));
  EXPECT_THAT(pending.at(kNextNoon).text, testing::ContainsRegex(": 2\\..*: 1180\\."));
  EXPECT_NEAR(pending.at(kNextNoon).delay, At(3, 12, 30) - At(2, 15), 1);
  // The special Saturday message takes the place of the usual one, so the weekly series starts a
  // week later, on day 10.
  EXPECT_NEAR(pending.at(kSaturday).delay, At(10, 12, 30) - At(2, 15), 1);

  ReturnAt(At(10, 9));
  PlayerStorageMgr::S().set_todayWinCount(1);
  pending = LeaveAt(At(10, 9));
  EXPECT_FALSE(pending.contains(kNextNoon));
  EXPECT_NEAR(pending.at(kSaturday).delay, At(17, 12, 30) - At(10, 9), 1) << "never today";
}

TEST_F(NotificationsTest, TheNightsKeepTheirTimeOfDayWhenTheClocksChange) {
  const TimeZone zone(TimeZone::kCentralEurope);
  // The clocks go forward in the night after this date, so 19:45 to 19:45 is 23 hours once and 24
  // hours again afterwards.
  const DateTime eve(2025, 3, 29, 18);
  LaunchAt(eve);
  const Pending pending = LeaveAt(eve);
  EXPECT_EQ(pending.at(kNight + 1).delay - pending.at(kNight).delay, 23 * kHour);
  EXPECT_EQ(pending.at(kNight + 2).delay - pending.at(kNight + 1).delay, kDay);
}

TEST_F(NotificationsTest, TheSwitchesFoldAwayAndSilenceTheirKinds) {
  Install("modern", R"({"remote": {"NotificationSettingIsOpen": true}})");
  LaunchAt(At(0, 10));
  Tap("Settings");
  Wait(1);
  game().Wheel(Screen::Size() / 2.f, -20);
  Tap("PlayReminders");
  EXPECT_EQ(Prefs().GetInt("VoPush_AwakenStatus11600"), 1);
  Tap("RewardReminders");
  EXPECT_FALSE(Shows("Play reminders"));
  Tap("Notifications");
  // With both kinds off the main switch appears off although it is not stored so. This tap stores
  // the 0, and the next one turns everything on. The default of 1 makes a missing key fail the
  // check.
  EXPECT_EQ(Prefs().GetInt("VoPush_BashPushOpen", 1), 0) << "it only looked off";
  Tap("Notifications");
  EXPECT_TRUE(Shows("Play reminders"));
  EXPECT_EQ(Prefs().GetInt("VoPush_AwakenStatus11600", 1), 0) << "scheduled at once";
  Tap("Notifications");
  EXPECT_THAT(LeaveAt(At(0, 11)), IsEmpty());
}

TEST_F(NotificationsTest, AnUpgradeCancelsTheIdsOfOldVersions) {
  // The two versions lie on either side of the limit: the old ids are cancelled when coming from
  // below 5.0.0, not from 5.0.0 itself.
  for (const auto& [old, cancels] : {std::pair{"4.99.99", true}, {"5.0.0", false}}) {
    Install("modern", R"({"answers": {"getAppVersion": "9.0.0"}})");
    Prefs().SetString("Public_Task_LastVersion", old);
    Launch();
    std::set<int> cancelled;
    for (const auto& [method, args] : game().TakeCalls()) {
      if (method == "cancelNotificationNew") cancelled.insert(std::get<int>(args[0]));
    }
    for (int id : {1002, 11001, 11002}) EXPECT_EQ(cancelled.contains(id), cancels) << old;
  }
}

}  // namespace
}  // namespace patience
