/*
 * Checks when the scheduler accepts, starts and notifies its tasks, and in which order it shows
 * their prompts. Probe tasks write each call into a shared log. A test adds probes, hands them
 * over with Start(), which also runs a frame, and then reads and empties the log with Taken(). A
 * prompt stays open until the test calls the probe's stored `end`. The last test runs the game's
 * own tasks instead and reads the stored keys.
 */
#include "tasks/tasks_mgr.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "support/game_test.h"
#include "support/hosted_test.h"
#include "tasks/basic_task.h"

namespace patience {
namespace {

using Halvo::eTaskID;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Writes down what the scheduler does with it.
class Probe final : public BasicTask {
 public:
  Probe(eTaskID id, std::string name, Log& log) : BasicTask(id, std::move(name)), m_log(log) {}

  bool due = true;
  bool endsAtOnce = false;
  // Holds the callback of the latest prompt; calling it tells the scheduler that the prompt has
  // closed.
  Action end;

  bool hasAppLaunchNotificationUI() override { return due; }
  bool hasBackToHomeNotificationUI() override { return due; }
  void ShowAppLaunchNotificationUI(Action finished) override { Show(std::move(finished)); }
  void ShowBackToHomeNotificationUI(Action finished) override { Show(std::move(finished)); }
  void OnAccept() override { Note("accept"); }
  void OnStart() override { Note("start"); }
  void OnNewDay() override { Note("day"); }
  void OnLevelUp() override { Note("win"); }
  void OnVersionUpgrade(const std::string& old) override { Note("from " + old); }

 private:
  // Events are logged as "name event", whereas a prompt is logged as the bare name.
  void Note(const std::string& what) { m_log.push_back(taskName + " " + what); }
  void Show(Action finished) {
    m_log.push_back(taskName);
    end = std::move(finished);
    // The scheduler gets its callback while still inside the call that showed the prompt, so the
    // next prompt can follow within the same call.
    if (endsAtOnce) CallOnce(end);
  }

  Log& m_log;
};

class TasksMgrTest : public HostedTest {
 protected:
  TasksMgrTest() { Host(R"({"answers": {"getAppVersion": "3.1.0"}})"); }

  // The reference stays good when the task moves into the scheduler, because only the owning
  // pointer moves. Tasks added after Start() wait for the next Start().
  Probe& Add(eTaskID id, std::string name, int group = 0, int priority = 0) {
    auto probe = std::make_unique<Probe>(id, std::move(name), m_log);
    probe->taskAppLaunchGroup = Halvo::eTaskAppLaunchGroup{group};
    probe->taskAppLaunchPriority = Halvo::eTaskAppLaunchPriority{priority};
    return static_cast<Probe&>(*m_tasks.emplace_back(std::move(probe)));
  }
  TasksMgr& Start() {
    // The exchange leaves the list empty, so a test can add tasks and start another scheduler, as
    // the upgrade test does for each case.
    auto& scheduler = canvas.AddChild().Add<TasksMgr>(std::exchange(m_tasks, {}));
    Frame();
    return scheduler;
  }
  Log Taken() { return std::exchange(m_log, {}); }
  Action Done() {
    return [this] { m_log.push_back("done"); };
  }

 private:
  Log m_log;
  TasksMgr::OwnedTasks m_tasks;
};

// The stored 2 counts as accepted already, so "sign" starts without a second acceptance. One win
// is enough for a minimum level of 2. Both other tasks are finished before that win, but "sign"
// repeats and still hears of it, while "idle" does not. Settings use the id's number in their key,
// 8 here, where acceptance uses its name.
TEST_F(TasksMgrTest, AcceptsByLevelAndStoresUnderTheTasksKeys) {
  Probe& idle = Add(eTaskID::TaskIdlePush, "idle");
  Add(eTaskID::Rate, "rate").taskMinLevel = 2;
  Add(eTaskID::DailySign, "sign").isRepeat = true;
  Prefs().SetInt("Task_DailySign_IsAccept", 2);
  TasksMgr& scheduler = Start();
  EXPECT_THAT(Taken(), ElementsAre("idle accept", "idle start", "sign start"));
  EXPECT_EQ(Prefs().GetInt("Task_TaskIdlePush_IsAccept"), 1);

  scheduler.SetTaskIsFinished(eTaskID::DailySign, false);
  scheduler.SetTaskIsFinished(eTaskID::TaskIdlePush, false);
  EXPECT_EQ(Prefs().GetInt("Task_DailySign_FinishedTimes"), 1);
  PlayerStorageMgr::S().set_totalWinCount(1);
  scheduler.OnLevelUp();
  EXPECT_THAT(Taken(), ElementsAre("rate accept", "rate win", "sign win"));

  idle.SetSettingInt("PauseTimes", 2);
  EXPECT_EQ(Prefs().GetInt("Task_8_PauseTimes"), 2);
  EXPECT_FALSE(idle.GetSettingBool("PauseTimes", true)) << "only 1 is true";
  EXPECT_TRUE(idle.GetSettingBool("Absent", true));
}

// With nothing stored, the wins tell a new player from an old one: none means no upgrade, one
// means an upgrade from 2.0.0. An older or unreadable version is reported and replaced. A newer
// one, 3.10.0 against 3.1.0, is neither reported nor lowered.
TEST_F(TasksMgrTest, NoticesAnUpgrade) {
  const struct {
    std::string stored;
    int wins;
    std::string upgradeFrom, storedAfter;
  } cases[] = {
      {"", 0, "", "3.1.0"},      {"", 1, "2.0.0", "3.1.0"},   {"3.0.99", 0, "3.0.99", "3.1.0"},
      {"3.1.0", 5, "", "3.1.0"}, {"3.10.0", 5, "", "3.10.0"}, {"beta", 0, "beta", "3.1.0"}};
  // Accepted in advance, so that the log holds no acceptance in the first case either.
  Prefs().SetInt("Task_Rate_IsAccept", 1);
  for (const auto& c : cases) {
    Prefs().SetString("Public_Task_LastVersion", c.stored);
    PlayerStorageMgr::S().set_totalWinCount(c.wins);
    Add(eTaskID::Rate, "a");
    Start();
    const Log upgraded{"a from " + c.upgradeFrom, "a start"};
    EXPECT_EQ(Taken(), c.upgradeFrom.empty() ? Log{"a start"} : upgraded) << c.stored;
    EXPECT_EQ(Prefs().GetString("Public_Task_LastVersion"), c.storedAfter);
  }
}

// Two seconds after 23:59:55 it is still the same day; six more lead past midnight. Setting the
// clock back from the 11th to the 9th counts as well, and the earlier date is stored.
TEST_F(TasksMgrTest, AnotherDateInEitherDirectionIsANewDay) {
  SetClock({2025, 3, 10, 23, 59, 55});
  Add(eTaskID::Rate, "a");
  Start();
  Wait(2);
  EXPECT_THAT(Taken(), ElementsAre("a accept", "a start"));
  Wait(6);
  EXPECT_THAT(Taken(), ElementsAre("a day"));
  SetClock({2025, 3, 9, 12});
  Wait(3);
  EXPECT_THAT(Taken(), ElementsAre("a day"));
  EXPECT_EQ(Prefs().GetString("Public_Task_PreDate"), "2025-03-09");
}

// The higher group comes first. "high" closes at once, "waiting" is passed over while it loads,
// "not due" is skipped, and "low" opens. "same group" is never shown, since "low" has used up
// their group. Closing "low" brings nothing until the load is over.
TEST_F(TasksMgrTest, LaunchShowsOneOfEachGroupByPriorityAndWaitsForData) {
  Probe& low = Add(eTaskID::DailySign, "low", 800, 801);
  Add(eTaskID::Rate, "same group", 800, 801);
  Probe& waiting = Add(eTaskID::RetainBonus, "waiting", 900, 901);
  waiting.isAppLaunchNotificationWaitingForLoad = true;
  Add(eTaskID::UpdateBonus, "not due", 1000, 1001).due = false;
  Add(eTaskID::LanguageSetting, "high", 1100, 1101).endsAtOnce = true;
  TasksMgr& scheduler = Start();
  Taken();

  scheduler.ShowAppLaunchNotification();
  EXPECT_THAT(Taken(), ElementsAre("high", "low"));
  CallOnce(low.end);
  Wait(3);
  EXPECT_THAT(Taken(), IsEmpty());
  waiting.isAppLaunchNotificationWaitingForLoad = false;
  Wait(5);
  EXPECT_THAT(Taken(), ElementsAre("waiting")) << "once, however long it stays open";
}

// Before a launch nothing remains, so the callback runs at once. After the stop, closing "first"
// opens no further prompt, and the way home shows "forced" but not "dropped". The final two
// entries come from two calls: one was waiting for "forced" to close, the other found nothing
// left.
TEST_F(TasksMgrTest, AStartingGameLeavesOnlyForcedPromptsForTheWayHome) {
  Probe& first = Add(eTaskID::UpdateBonus, "first", 1000, 1001);
  Probe& forced = Add(eTaskID::DailySign, "forced", 800, 801);
  forced.isAppLaunchForceToShow = true;
  Add(eTaskID::GuideSuit, "dropped");
  TasksMgr& scheduler = Start();
  Taken();

  scheduler.StopShowAppLaunchNotification();
  scheduler.ShowRemainingAppLaunchNotifications(Done());
  EXPECT_THAT(Taken(), ElementsAre("done")) << "before any launch";

  scheduler.ShowAppLaunchNotification();
  scheduler.StopShowAppLaunchNotification();
  CallOnce(first.end);
  Wait(2);
  EXPECT_THAT(Taken(), ElementsAre("first"));
  scheduler.ShowRemainingAppLaunchNotifications(Done());
  EXPECT_THAT(Taken(), ElementsAre("forced"));
  CallOnce(forced.end);
  scheduler.ShowRemainingAppLaunchNotifications(Done());
  EXPECT_THAT(Taken(), ElementsAre("done", "done"));
}

// The ids decide the order, not the order of adding. The task with id 3 was due when the round
// began but no longer is when its turn comes, so 15 follows 1 directly.
TEST_F(TasksMgrTest, HomePromptsGoByIdAndEachDecidesWhenItIsReached) {
  Add(eTaskID::GuideSuit, "15").endsAtOnce = true;
  Probe& third = Add(eTaskID::Rate, "3");
  Probe& first = Add(eTaskID::DailySign, "1");
  TasksMgr& scheduler = Start();
  Taken();

  scheduler.ShowBackToHomeNotification(Done());
  EXPECT_THAT(Taken(), ElementsAre("1"));
  third.due = false;
  CallOnce(first.end);
  EXPECT_THAT(Taken(), ElementsAre("15", "done"));
}

/// The game's own tasks.
class GameTasksTest : public GameTest {};

// Each comes in at its level, and its acceptance is stored under the name of its id, which stored
// data already holds.
TEST_F(GameTasksTest, EachComesInAtItsLevel) {
  // Ordered by the wins each task needs, so a single count describes a whole row: 11 means that
  // the names up to "RetainBonus" are accepted and the rest are not. The pairs 4 and 5, and 9 and
  // 10, lie on either side of a threshold.
  constexpr std::array kNames{
      "MagicWand",     "UpdateChecker", "UpdateBonus",     "TaskIdlePush",  "TaskDailyChallenge",
      "TaskNightPush", "TaskNoonPush",  "LanguageSetting", "GuideSuit",     "DailySign",
      "RetainBonus",   "Rate",          "FBInvite",        "CrossPromotion"};
  const struct {
    int wins;
    size_t accepted;  // the first of `kNames`
  } cases[] = {{0, 9}, {1, 11}, {4, 11}, {5, 13}, {9, 13}, {10, 14}};
  for (const auto& c : cases) {
    // Empty data for each case, or the acceptances stored by the previous one would still be
    // there. The wins have to be set before the launch.
    Install();
    Prefs().SetInt("TOTALWINCOUNT", c.wins);
    Launch();
    for (size_t i = 0; i < kNames.size(); ++i) {
      const std::string key = fmt::format("Task_{}_IsAccept", kNames[i]);
      EXPECT_EQ(Prefs().GetInt(key), i < c.accepted ? 1 : 0) << key << " at " << c.wins;
    }
  }
}

}  // namespace
}  // namespace patience
