/*
 * Brings players to chosen win counts, versions and server answers, then checks which prompts
 * open, in what order, and where each answer leads. Stored values and the host's answers are
 * mostly prepared between Install and the launch, because the launch already shows prompts;
 * further ones follow a win. DismissPrompts is the main probe: it answers whatever comes until
 * nothing more does, so its list is also proof of what stayed away.
 */
#include "rewards/wheel/wheel_rules.h"
#include "support/https_server.h"
#include "tasks/prompts/task_guide_suit.h"
#include "tasks/tasks_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class PromptsTest : public TasksTest {
 protected:
  /// Answers each prompt that comes in the briefest way; tells which came, in order.
  Texts DismissPrompts() {
    // The keys also decide what counts as a prompt: any other open screen is ignored. The suit
    // guide needs two taps, as refusing it leads to a closing note.
    static const std::map<std::string, Texts> kAnswers{
        {"NewUpdateDialog", {"Close"}},      {"UpdateBonusDialog", {"Claim"}},
        {"DailySignDialog", {"Done"}},       {"RateDialog", {"Close"}},
        {"CrossPromotionDialog", {"Close"}}, {"GuideSuitDialog", {"NotNow", "OK"}}};
    Texts shown;
    const auto openPrompts = [] {
      Texts open = lab::OpenScreens();
      std::erase_if(open, [](const auto& screen) { return !kAnswers.contains(screen); });
      return open;
    };
    // Ends once three seconds pass without a prompt, so even an empty answer costs that much game
    // time.
    while (game().WaitUntil([&] { return !openPrompts().empty(); }, 3)) {
      EXPECT_EQ(openPrompts().size(), 1u) << "one at a time";
      shown.push_back(openPrompts().front());
      for (const auto& button : kAnswers.at(shown.back())) Tap(button, shown.back());
      WaitUntilClosed(shown.back());
    }
    return shown;
  }

  /// Wins, and taps on to the next game.
  void WinAndGoOn() {
    WinAs(Player().todayWinCount() + 1);
    TapOnTo("ResultDialog");
    Tap("Done", "ResultDialog");
    // The bonus box does not come after every win, so its absence within a second is no failure.
    if (game().WaitUntil([] { return IsOpen("ResultRewardDialog"); }, 1)) {
      Tap("Close", "ResultRewardDialog");
    }
    WaitUntilClosed("ResultDialog");
  }

  /// Launches a player who has no sign-in coming.
  void LaunchWithWins(int wins) {
    Prefs().SetInt("TOTALWINCOUNT", wins);
    Prefs().SetInt("Task_DailySign_IsFinished", 1);
    Launch();
  }

  void LaunchIntoTheGuideAt(TaskGuideSuit::Step step) {
    Install();
    Prefs().SetInt("Task_15_Step", step);
    // On trial the player is already playing with two suits; before the offer it is one.
    Prefs().SetInt("SPIDER_SUIT_COUNT", step == TaskGuideSuit::kOnTrial ? 2 : 1);
    Prefs().SetInt("SETTINGFIRSTHINT", 0);
    LaunchWithWins(10);
    WaitFor("GuideSuitDialog");
  }
};

TEST_F(PromptsTest, TheFirstTenWinsBringTheirPromptsInOrder) {
  Install("modern", R"({"remote": {"08_ABVersionOriginal": "[1.2.8.0:1]"}, "ads": "none",
                        "answers": {"isAppInstalled": false}})");
  SetClock({2025, 1, 15, 9});
  Prefs().SetString("ab_version", "1.2.8.0");
  Launch();
  std::map<int, Texts> promptsAfterWin;
  for (int wins = 0; wins <= 10; ++wins) {
    if (wins > 0) WinAndGoOn();
    // Wins without prompts are not entered, so comparing the whole map also proves that the other
    // wins, and the launch itself, bring none.
    if (Texts prompts = DismissPrompts(); !prompts.empty()) promptsAfterWin[wins] = prompts;
  }
  EXPECT_EQ(promptsAfterWin, (std::map<int, Texts>{
                                 {5, {"DailySignDialog", "RateDialog"}},
                                 {10, {"CrossPromotionDialog", "GuideSuitDialog"}},
                             }));

  // The eleventh win brings nothing on the same day. After the change of date the sign-in and the
  // cross promotion return, but the rating does not.
  WinAndGoOn();
  EXPECT_THAT(DismissPrompts(), IsEmpty());
  SetClock({2025, 1, 16, 9});
  Wait(122);  // the sign-in gives up on a video
  WinAndGoOn();
  EXPECT_THAT(DismissPrompts(), ElementsAre("DailySignDialog", "CrossPromotionDialog"));
}

TEST_F(PromptsTest, ALaunchAfterAnUpgradeShowsItsPromptsByPriority) {
  // Three versions meet here: 9.0.0 ran last, 9.1.0 runs now and 9.2.0 is on offer. The first two
  // make an upgrade with its bonus, the last two an update to announce.
  Install("modern", R"({"answers": {"getAppVersion": "9.1.0"},
                        "remote": {"01_CurrentVersion": "9.2.0"}})");
  Prefs().SetInt("TOTALWINCOUNT", 10);
  Prefs().SetString("Public_Task_LastVersion", "9.0.0");
  Launch();
  EXPECT_THAT(DismissPrompts(), ElementsAre("NewUpdateDialog", "UpdateBonusDialog",
                                            "DailySignDialog", "GuideSuitDialog"));
}

TEST_F(PromptsTest, TheUpdateBonusIsOfferedOncePerUpgrade) {
  const auto launchVersion = [&](std::string version) {
    // The version is changed on the host and takes effect through the relaunch, with the player's
    // stored data kept.
    game().hostFile().answers["getAppVersion"] = std::move(version);
    Relaunch();
    Wait(2);
    return IsOpen("UpdateBonusDialog");
  };
  game().hostFile().remote["46_UpdateBonusThisVersion"] = 70.;
  EXPECT_FALSE(launchVersion("3.0.0")) << "a fresh install";
  EXPECT_TRUE(launchVersion("3.0.1"));
  EXPECT_FALSE(launchVersion("3.0.1")) << "left unclaimed";
  EXPECT_TRUE(launchVersion("3.1.0"));
  EXPECT_TRUE(Shows("+70"));
  Tap("Claim");
  // Only the second bonus was claimed: the one left open at 3.0.1 is lost, not added.
  EXPECT_EQ(Coins(), 70);
}

TEST_F(PromptsTest, TheUpdateDialogFollowsTheRemoteVersions) {
  // The running version is 3.1.0. A newer 3.2.0 is announced, and a minimum of 3.1.5 takes away
  // the way to close. The same version is not announced, nor is the two-part "4.0".
  const struct {
    std::string remote;
    bool shown, closable;
  } cases[] = {
      {R"("01_CurrentVersion": "3.2.0")", true, true},
      {R"("01_CurrentVersion": "3.2.0", "01_ForceUpdateMinVersion": "3.1.5")", true, false},
      {R"("01_CurrentVersion": "3.2.0", "01_ForceUpdateMinVersion": "3.1.5", "store_endpoint": "")",
       true, true},
      {R"("01_CurrentVersion": "3.2.0", "07_ISAuditedVersion": 1)", false},
      {R"("01_CurrentVersion": "3.1.0")", false},
      {R"("01_CurrentVersion": "4.0")", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remote);
    Install("modern", R"({"answers": {"getAppVersion": "3.1.0"}, "remote": {)" + c.remote + "}}");
    // try_emplace fills in an endpoint only where the case has not set one, so the expected page
    // below follows whichever applies.
    const auto store =
        game().hostFile().remote.try_emplace("store_endpoint", "https://store.invalid");
    const auto storePage =
        std::get<std::string>(store.first->second) + "/store/apps/details?id=patience";
    Launch();
    Wait(2);
    ASSERT_EQ(IsOpen("NewUpdateDialog"), c.shown);
    if (!c.shown) continue;
    EXPECT_TRUE(Shows("get 150 coins"));
    Tap("Update");
    EXPECT_THAT(CallsOf({"openURL"}), ElementsAre("openURL " + storePage));
    // Going to the store does not close the dialog, so a player who returns without updating still
    // finds it.
    EXPECT_TRUE(IsOpen("NewUpdateDialog"));
    ASSERT_EQ(game().TapButton("Close"), c.closable);
    if (!c.closable) continue;
    Wait(1);  // the launch prompts pass
    WinAndGoOn();
    EXPECT_THAT(DismissPrompts(), IsEmpty()) << "once a run";
  }
}

TEST_F(PromptsTest, TheServersRewardOpensTheWheelOrTheChests) {
  const auto segments = [](int count) {
    std::string bonus;
    // Builds prizes of 10, 20, 30 and so on, all of weight 1; for two it gives
    // [[1,10,1],[1,20,1]].
    for (int i = 1; i <= count; ++i) bonus += Format("{0}[1,{1}0,1]", i > 1 ? "," : "", i);
    return "[" + bonus + "]";
  };
  const std::tuple<int, std::string, std::string> cases[] = {
      {1, "[[1,10,1],[1,20,1],[1,30,1],[1,40,1],[1,50,1]]", "RetainLuckySpinDialog"},
      {1, segments(wheel::kMostSegments), "RetainLuckySpinDialog"},
      {1, segments(wheel::kMostSegments + 1), ""},
      {2, "[[1,10,1]]", "RetainChestDialog"},
      {3, "[[1,10,1],[1,20,1]]", "RetainChestDialog"},
      {9, "[[1,10,1]]", ""}};
  HttpsServer server;
  for (const auto& [item, bonus, screen] : cases) {
    server.Answer("/user/info_data",
                  {.body = fmt::format(R"({{"item": {}, "bonus": {}}})", item, bonus)});
    Install("modern", server.HostFile());
    LaunchWithWins(1);
    Wait(2);
    for (const char* prompt : {"RetainLuckySpinDialog", "RetainChestDialog"}) {
      // With no screen expected, the comparison is false for both names, so both must be closed.
      EXPECT_EQ(IsOpen(prompt), prompt == screen) << item;
    }
  }
}

TEST_F(PromptsTest, ATapOnThePosterOpensTheStoreAndThePromptsGoOn) {
  Arrive("modern", R"({"answers": {"isAppInstalled": false}})", [] {
    Prefs().SetInt("SHOWRATEPANELCOUNT", 1);
    Prefs().SetInt("Task_DailySign_IsFinished", 1);
  });
  // Makes the guide due after the next win, behind the poster, so that the test can see the
  // prompts go on.
  TaskGuideSuit::S().set_step(TaskGuideSuit::kOffer);
  WinAndGoOn();
  Tap("Poster");
  Texts calls = CallsOf({"gotoAppStore", "adjustTrackUrl"});
  EXPECT_THAT(calls,
              ElementsAre(HasSubstr("https://impressions.invalid/impression/poster1?campaign="),
                          StartsWith("gotoAppStore pondarvelmiso"),
                          HasSubstr("https://clicks.invalid/poster1?campaign=")));
  // The next prompt is held back for about a second after the tap: not there at 0.8 seconds, open
  // by 1.2.
  Wait(0.8f);
  EXPECT_FALSE(IsOpen("GuideSuitDialog"));
  Wait(0.4f);
  EXPECT_TRUE(IsOpen("GuideSuitDialog"));
}

TEST_F(PromptsTest, EachAnswerToTheTwoSuitGuideLeadsItsOwnWay) {
  using enum TaskGuideSuit::Step;
  const struct {
    TaskGuideSuit::Step from;
    std::string answer;
    int step, suits;
    bool pointsAtSettings;
  } cases[] = {{kOffer, "NotNow", kFinished, 1, true},
               {kOffer, "TryNow", kOnTrial, 2, true},
               {kOnTrial, "No", kFinished, 1, false},
               {kOnTrial, "Yes", kFinished, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    LaunchIntoTheGuideAt(c.from);
    Tap(c.answer);
    // The answers that finish the guide pass through a closing note first, and the step becomes
    // kFinished only after OK. TryNow goes straight to the trial.
    if (c.step == kFinished) {
      EXPECT_EQ(TaskGuideSuit::S().step(), kClosingNote);
      Tap("OK");
    }
    Wait(3);
    EXPECT_FALSE(IsOpen("GuideSuitDialog"));
    EXPECT_EQ(TaskGuideSuit::S().step(), c.step);
    EXPECT_EQ(Player().spiderSuitCount(), c.suits);
    // The choice must reach the game being played, not just the stored setting.
    EXPECT_EQ(Record().GameDifficulty(), c.suits);
    EXPECT_EQ(Player().isFirstSettingInGame(), c.pointsAtSettings);
  }
}

TEST_F(PromptsTest, TheTwoSuitGuideIsDueByGroupAndWins) {
  const struct {
    std::string flow, group;
    int wins;
    bool due;
  } cases[] = {{"modern", "1.2.8.1", 2, false},
               {"modern", "1.2.8.1", 3, true},
               {"modern", "1.2.8.0", 9, false},
               {"classic", "1.2.4.0", 10, false}};
  for (const auto& c : cases) {
    Install(c.flow);
    Prefs().SetString("ab_version", c.group);
    LaunchWithWins(c.wins);
    Wait(2);
    EXPECT_EQ(IsOpen("GuideSuitDialog"), c.due) << c.group << " " << c.wins;
  }
}

}  // namespace
}  // namespace patience
