/*
 * Checks how daily tasks gather progress, wait for their reward and pay it through chests. The
 * tests store a task list before the launch, then work through the data manager or the dialogs and
 * compare the list that is stored afterwards. An entry holds the task's number and its progress
 * while it is open, "finish-0" while its reward waits and "finish-1" once that is claimed. Entries
 * are added in the order in which tasks first make progress, so the expected strings depend on the
 * order of the steps.
 */
#include "gameflow/flow_test.h"

namespace patience {
namespace {

using enum ConstData::eDailyTaskType;

class DailyTasksTest : public FlowTest {
 protected:
  static DataManager& Data() { return DataManager::S(); }
  static std::string Stored() { return Prefs().GetString("DAILYTASKLIST"); }

  void ArriveWith(std::string_view tasks, const std::string& flow = "classic") {
    Arrive(flow, "{}", [&] { lab::StoreDailyTasks(tasks); });
  }

  void TakeChest(std::string_view coins) {
    WaitForText(coins, "DailyTaskRewardDialog");
    Tap("Done", "DailyTaskRewardDialog");
  }
};

TEST_F(DailyTasksTest, ProgressStopsAtTheTargetAndIsClaimedOnce) {
  ArriveWith("1-finish,junk");
  EXPECT_TRUE(Data().GetDailyTaskIsFinish(Challenge)) << "the older form";
  EXPECT_FALSE(Data().AddDailyTaskProgress(Challenge, 1));
  EXPECT_FALSE(Data().AddDailyTaskProgress(None, 1)) << "it has no row";
  EXPECT_TRUE(Data().AddDailyTaskProgress(WatchVideo, 8));
  EXPECT_FALSE(Data().AddDailyTaskProgress(Play, 2));
  // The unreadable entry stays where it is and does not keep later entries from being added behind
  // it.
  EXPECT_EQ(Stored(), "1-finish,junk,3-finish-0,2-2");

  // Two games and five more would make seven, but the count stops at the target of three. True is
  // answered only by the call that finishes the task.
  EXPECT_TRUE(Data().AddDailyTaskProgress(Play, 5));
  EXPECT_FALSE(Data().AddDailyTaskProgress(Play, 1));
  EXPECT_EQ(Data().GetTaskFinishCountByType(Play), 3);
  // A finished task does not count as such here until its reward is claimed. That is also why the
  // finished count below is 2, with the video task still waiting.
  EXPECT_FALSE(Data().GetDailyTaskIsFinish(Play));
  EXPECT_THAT(Data().GetUnclaimedDailyTasks(), testing::ElementsAre(WatchVideo, Play));

  // The second claim of the same task must change nothing, and the entry in the older form is left
  // as it was written.
  for (const auto type : {Challenge, Play, Play}) Data().SetDailyTaskIsClaimed(type);
  EXPECT_EQ(Stored(), "1-finish,junk,3-finish-0,2-finish-1");
  EXPECT_EQ(Data().GetFinishedDailyTaskCount(), 2);

  StayAway(24 * 3600);
  EXPECT_EQ(Data().GetTaskFinishCountByType(Play), 0);
  EXPECT_EQ(Data().GetUnclaimedDailyTaskCount(), 0);
}

TEST_F(DailyTasksTest, EachButtonLeadsToItsTaskAndItsChest) {
  ArriveWith("2-1,3-1", "modern");
  // Prompts are closed first because they would cover the way through "NewGame" to the task list.
  const auto go = [&](std::string_view button) {
    lab::ClosePrompts(game());
    Tap("NewGame");
    Tap("DailyTasks");
    Tap(button);
  };
  const auto leaveResult = [&] {
    WaitFor("ResultDialog");
    Relaunch();
  };
  const int coins = Coins();

  go("WatchVideo");
  Wait(1);
  Tap("Close");  // breaks the video off
  Wait(2);
  // A video that is broken off must give neither coins nor progress. The next one, watched to its
  // end, brings 100 coins and the chest's 50.
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(Shows("1/3", "DailyTaskDialog"));
  EXPECT_FALSE(Shows("1/8", "DailyTaskDialog"));
  Tap("WatchVideo");
  TakeChest("+50");
  WaitUntilClosed("DailyTaskDialog");
  EXPECT_EQ(Coins(), coins + 100 + 50);

  Relaunch();
  go("GoChallenge");
  Tap("Play", "DailyChallengePanel");
  Wait(4);
  WinAs(1);
  TapOnTo("DailyTaskDialog");
  TakeChest("+100");
  leaveResult();

  go("GoPlay");
  Wait(4);
  EXPECT_TRUE(lab::FindButton("Undo"));
  // One game was stored at the start and the challenge win counted as the second, so this win is
  // the third and finishes the task.
  WinAs(2);
  TapOnTo("DailyTaskDialog");
  TakeChest("+150");
  leaveResult();
  EXPECT_EQ(Stored(), "2-finish-1,3-finish-1,1-finish-1");
}

TEST_F(DailyTasksTest, WaitingTasksArePaidBeforeTheirChestsOpenInTurn) {
  ArriveWith("1-finish-1");
  Data().AddDailyTaskProgress(WatchVideo, 8);
  Data().AddDailyTaskProgress(Play, 3);
  Tap("DailyTasks");
  Wait(0.5f);
  EXPECT_FALSE(lab::FindButton("Close"));
  // Both rewards are in the stored coins before a chest is opened. The chests grow with their turn
  // in the day and not with the task: one was claimed earlier, so the next two hold 100 and 150.
  EXPECT_EQ(Prefs().GetInt("COIN"), 1280 + 250);
  EXPECT_EQ(Stored(), "1-finish-1,3-finish-1,2-finish-1");

  // Each chest stands alone: the taller list behind it would show at its edges.
  WaitForText("+100", "DailyTaskRewardDialog");
  EXPECT_FALSE(Shows("Daily Tasks", "DailyTaskDialog"));
  TakeChest("+100");
  Wait(0.1f);
  EXPECT_TRUE(Shows("Daily Tasks", "DailyTaskDialog")) << "between the chests";
  TakeChest("+150");
  EXPECT_FALSE(IsOpen("DailyTaskDialog"));
  // The panel still shows the old sum when the last chest closes and only then counts up to the
  // amount that was stored long before.
  EXPECT_TRUE(Shows("1280", "TopPanel"));
  WaitForText("1530", "TopPanel");
}

TEST_F(DailyTasksTest, StoredTasksBeyondTheTableDoNotHoldUpTheLaunch) {
  ArriveWith("7-finish-0,1-finish-1,2-finish-1,3-finish-0");
  EXPECT_EQ(Data().GetUnclaimedDailyTaskCount(), 0);
  EXPECT_TRUE(lab::FindButton("Play"));
}

}  // namespace
}  // namespace patience
