// The screens that the game flow shows one after another: at launch, after a win and at home.

#include "gameflow/flow_test.h"

namespace patience {
namespace {

using ConstData::eDailyTaskType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kNoAds = R"({"ads": "none"})";

class ScreenOrder : public FlowTest {
 protected:
  /// Taps whatever leads on until no dialog is left, or `last` has come. Tells which came.
  std::vector<std::string> DialogsInTurn(std::string_view last = {}) {
    // The loop ends after eight seconds without a new dialog, looked at every quarter of a second,
    // which makes 32 rounds.
    constexpr float kQuietSeconds = 8, kGlance = 0.25f;
    std::vector<std::string> seen;
    for (float quiet = 0; quiet < kQuietSeconds; quiet += kGlance) {
      for (const std::string& screen : lab::OpenScreens()) {
        // A dialog is listed once, at its first appearance. Seen again it does not restart the
        // quiet time, so one that cannot be closed does not keep the loop going.
        if (!screen.ends_with("Dialog") || std::ranges::count(seen, screen) > 0) continue;
        seen.push_back(screen);
        quiet = 0;
      }
      // Checked before any tap, so that the dialog waited for is still open when the list is
      // returned.
      if (IsOpen(last)) break;
      // At most one button is tapped in a round, the first in this order that takes the tap: a
      // reward offering both is claimed rather than closed.
      for (const char* button : {"Skip", "Continue", "Claim", "Done", "Close"}) {
        if (game().TapButton(button)) break;
      }
      Wait(kGlance);
    }
    return seen;
  }
};

TEST_F(ScreenOrder, AtLaunchTheUpdateComesBeforeTaskRewardsAndThoseBeforePrompts) {
  Arrive("modern", R"({"ads": "none", "answers": {"getAppVersion": "9.0.0"}})");
  // One step of progress is enough to make a task reward due at the next launch.
  DataManager::S().AddDailyTaskProgress(eDailyTaskType::Challenge, 1);
  // The app has gone from 9.0.0 to 9.1.0 since the last launch, which earns the update bonus,
  // while the 9.2.0 announced remotely is newer still and brings the update dialog. Both can
  // therefore appear in one launch.
  game().hostFile().answers["getAppVersion"] = std::string("9.1.0");
  game().hostFile().remote["01_CurrentVersion"] = std::string("9.2.0");
  Relaunch();
  EXPECT_THAT(DialogsInTurn(), ElementsAre("NewUpdateDialog", "DailyTaskDialog",
                                           "DailyTaskRewardDialog", "UpdateBonusDialog"));
}

TEST_F(ScreenOrder, AtHomeTheStarFliesBetweenTaskRewardsAndPrompts) {
  Arrive("classic", kNoAds);
  StartSpider();
  WinAs(1);
  TapOnTo("ResultDialog");
  // Added only once the result is open. Progress made earlier would be rewarded during the win,
  // before the result, and not at home.
  DataManager::S().AddDailyTaskProgress(eDailyTaskType::Challenge, 1);
  Tap("Done");
  EXPECT_THAT(DialogsInTurn(), ElementsAre("DailyTaskDialog", "DailyTaskRewardDialog",
                                           "StarFlyToBoxDialog", "RateDialog"));
  EXPECT_EQ(Player().starCount(), 1);

  StartSpider();
  Tap("Pause");
  Tap("Home");
  EXPECT_THAT(DialogsInTurn(), Not(Contains("StarFlyToBoxDialog")));
  EXPECT_EQ(Player().starCount(), 1) << "a game given up earns no star";
  EXPECT_TRUE(lab::FindButton("Play"));
}

TEST_F(ScreenOrder, AChallengeIsCrownedOnceAndTheLastStarOpensTheBox) {
  Arrive("modern", kNoAds);
  const DateTime today = DateTime::Now();
  const auto winChallenge = [&] {
    // The parts are written without padding, as in 2025-3-7. The date is set before each of the
    // two games, so both are for the same day.
    DataManager::S().challengeDateStr =
        fmt::format("{}-{}-{}", today.Year(), today.Month(), today.Day());
    StartSpider(eGameDealType::Challenge);
    WinAs(2);
    return DialogsInTurn("ResultDialog");
  };
  // One star short of a full box, so the star of this win opens it and the count returns to 0.
  Player().set_starCount(DataManager::S().GetStarBoxOpenStar() - 1);
  const int exp = DataManager::S().Exp();
  EXPECT_THAT(winChallenge(),
              ElementsAre("BestScoreDialog", "DailyChallengeSuccessDialog", "WinRewardDialog",
                          "StarBoxRewardDialog", "DailyTaskDialog", "DailyTaskRewardDialog",
                          "ResultDialog"));
  EXPECT_EQ(Player().starCount(), 0);
  EXPECT_EQ(DataManager::S().Exp(), exp + 10);

  Tap("Done");
  lab::ClosePrompts(game());
  EXPECT_EQ(Flow().GameDealType(), eGameDealType::Play);
  // The same day was crowned by the first win, so the second one passes without the success
  // dialog.
  EXPECT_THAT(winChallenge(), Not(Contains("DailyChallengeSuccessDialog")));
}

TEST_F(ScreenOrder, ARecordIsCelebratedButNotAtThePlayersVeryFirstWin) {
  const struct {
    const char* firstPlayDate;  // empty: today, as stored at the first launch
    int nth;
    bool celebrated;
  } cases[] = {{"", 1, false}, {"", 2, true}, {"2020-01-01", 1, true}};
  // Only the combination of first day and first win is spared: a second win on that day is
  // celebrated, and so is a first win by someone who began in 2020.
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.firstPlayDate, c.nth));
    Arrive("modern", kNoAds, [&] {
      if (*c.firstPlayDate) Prefs().SetString("FIRSTPLAYDATE", c.firstPlayDate);
    });
    WinAs(c.nth);
    // Makes sure that there was a record to celebrate. Otherwise a missing dialog would say
    // nothing about the rule for first wins.
    ASSERT_NE(Record().NewScoreType(), ConstData::eNewRecordType::None);
    const auto dialogs = DialogsInTurn("ResultDialog");
    EXPECT_EQ(std::ranges::count(dialogs, "BestScoreDialog"), c.celebrated ? 1 : 0);
    // The result must have come, so that a count of 0 does not merely mean that the sequence broke
    // off early.
    EXPECT_THAT(dialogs, Contains("ResultDialog"));
  }
}

TEST_F(ScreenOrder, AChallengeWithoutAWholeDateIsNeitherCrownedNorCelebrated) {
  Arrive("modern", kNoAds);
  const std::string days = Prefs().GetString("DAILYCHALLENGELIST");
  // Year and month without a day: the win must still run through to its result, and the stored
  // list of days must stay as it was.
  DataManager::S().challengeDateStr = "2025-1";
  StartSpider(eGameDealType::Challenge);
  WinAs(2);
  EXPECT_THAT(DialogsInTurn("ResultDialog"),
              AllOf(Not(Contains("DailyChallengeSuccessDialog")), Contains("ResultDialog")));
  EXPECT_EQ(Prefs().GetString("DAILYCHALLENGELIST"), days);
}

}  // namespace
}  // namespace patience
