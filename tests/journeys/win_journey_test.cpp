// From a win to whatever comes after it, in both flows.

#include "gameflow/flow_test.h"
#include "lab/spider_play.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using WinJourney = FlowTest;

TEST_F(WinJourney, FirstWinPaysItsRewardsAndDealsTheNextGame) {
  Launch();
  lab::ClosePrompts(game());
  lab::WinSpider(game());
  // The play controls must be gone as soon as the win is made, before any reward dialog has been
  // answered.
  EXPECT_FALSE(lab::FindButton("Undo"));

  WaitForText("10 EXP", "WinRewardDialog");
  WaitForText("Tap to continue", "WinRewardDialog");
  Tap("Continue");
  TapOnTo("ResultDialog");
  WaitForText("+25", "ResultDialog");
  // The two seconds give late buttons time to appear. Without them the next two checks could pass
  // merely because the dialog was still building up.
  Wait(2);
  EXPECT_FALSE(lab::FindButton("FreeCoins"));
  EXPECT_FALSE(lab::FindButton("Statistics"));
  Tap("Done");
  ASSERT_FALSE(IsOpen("ResultDialog")) << "the first win is offered no bonus box";
  lab::ClosePrompts(game());
  lab::WaitForSpider(game());

  EXPECT_EQ(Prefs().GetInt("TOTALWINCOUNT"), 1);
  EXPECT_EQ(Prefs().GetInt("EXP"), 10);
  EXPECT_EQ(Prefs().GetInt("STARCOUNT"), 1);
  EXPECT_EQ(Prefs().GetInt("COIN"), 25);
  // The won deal must not stay in the save, or the next launch could bring it back instead of a
  // new game.
  EXPECT_FALSE(Prefs().HasKey("SaveSpider"));
  EXPECT_TRUE(Shows("#23181", "GameHintPanel"));
  EXPECT_TRUE(Shows("00:00", "TopPanel"));
  EXPECT_TRUE(lab::FindButton("Undo"));
  EXPECT_FALSE(lab::FindButton("Trophy"));
}

TEST_F(WinJourney, OlderFlowCountsTheExperienceAndGoesHome) {
  Arrive("classic", R"({"ads": "none"})");
  const int exp = DataManager::S().Exp();
  StartSpider();
  WinAs(1);
  WaitForText("+10", "BestScoreDialog");
  // The dialog already announces +10 while the stored experience is unchanged. It is added on the
  // way to the result dialog, so the same reading is taken on both sides of that step.
  EXPECT_EQ(DataManager::S().Exp(), exp);
  TapOnTo("ResultDialog");
  EXPECT_EQ(DataManager::S().Exp(), exp + 10);

  const int coins = Coins();
  Tap("Done");
  EXPECT_EQ(Coins(), coins + 25);
  lab::ClosePrompts(game());
  EXPECT_EQ(Flow().GameStatus(), eGameStatus::InMenu);
  EXPECT_FALSE(IsOpen("SpiderGamePanel"));
  for (const char* button : {"Play", "Settings", "CoinShop", "StarBox"}) {
    EXPECT_TRUE(lab::FindButton(button)) << button;
  }
}

TEST_F(WinJourney, OlderFlowsTestSwitchCountsTheTestersExperience) {
  Arrive("classic", R"({"ads": "none", "switches": ["TestButton"]})",
         [] { Prefs().SetInt("TestExp", 25); });
  const int exp = DataManager::S().Exp();
  StartSpider();
  WinAs(1);
  WaitForText("+25", "BestScoreDialog");
  TapOnTo("ResultDialog");
  EXPECT_EQ(DataManager::S().Exp(), exp + 25);
}

// Each win's star reports a grown count. Input was never blocked for it, so it releases nothing:
// neither a hold that stands while it lands nor, by a count below zero, one that comes later.
TEST_F(WinJourney, StarsOfWinsLeaveTheInputBlockerCountingTrue) {
  Arrive("modern", R"({"ads": "none"})", [] { Prefs().SetInt("STARCOUNT", 0); });
  int grown = 0;
  const Object listener;
  // Only reports whose first parameter is true are counted, so a refresh that tells of no growth
  // cannot end the wait for the star early.
  Halvo::Listen(Halvo::eUICommonMessage::RefreshStarCount, &listener,
                [&](int, const Halvo::Params& param) { grown += param.Get<bool>(0) == true; });
  UIMgr& ui = *UIMgr::current();
  for (int nth = 1; nth <= 3; ++nth) {
    WinAs(nth);
    WaitForText("Tap to continue", "WinRewardDialog");
    Tap("Continue");
    // The hold has to be taken after "Continue", which needs free input, and before the star
    // lands. The half second after the landing gives a mistaken release time to show.
    ui.TriggerBlockPanel(true);
    WaitUntil([&] { return grown == nth; }, "the star");
    Wait(0.5f);
    EXPECT_TRUE(IsOpen("BlockPanel")) << "the hold that stood while the star landed";
    ui.TriggerBlockPanel(false);
    TapOnTo("ResultDialog");
    Tap("Done");
    lab::ClosePrompts(game());
    lab::WaitForSpider(game());
  }
  ASSERT_EQ(grown, 3);

  // Two holds and one release must leave one hold standing. Had the stars left the count at -1,
  // the same steps would give 1 and then 0, and "NewGame" could be tapped too early.
  ui.TriggerBlockPanel(true);
  ui.TriggerBlockPanel(true);
  ui.TriggerBlockPanel(false);
  Wait(0.5f);
  EXPECT_FALSE(lab::FindButton("NewGame")) << "the outer hold still blocks";
  ui.TriggerBlockPanel(false);
  Tap("NewGame");
}

}  // namespace
}  // namespace patience
