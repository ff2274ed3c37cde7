// Every feature is found by tapping from launch, as a player finds it, in both flows.

#include "gameflow/flow_test.h"

namespace patience {
namespace {

using Reach = FlowTest;

TEST_F(Reach, EveryFeatureOpensByTappingFromLaunch) {
  // Each row calls Arrive for itself, so no row depends on screens left open by the one before.
  const struct {
    const char* flow;
    std::vector<const char*> taps;
    // Compared as text while the test runs, so the compiler can't catch a name that differs from
    // the screen's own.
    const char* screen;
  } cases[] = {
      {"classic", {"Play", "Spider"}, "StartDialog"},
      {"classic", {"Play", "Spider", "Play"}, "SpiderGamePanel"},
      {"classic", {"Play", "Solitaire"}, "TextDialog"},  // the tutorial of a first game
      {"classic", {"DailyChallenge", "Medals"}, "MedalRoomDailog"},
      {"classic", {"Shop"}, "ShopPanel"},
      {"classic", {"Bag"}, "BagPanel"},
      {"classic", {"DailyTasks"}, "DailyTaskDialog"},
      {"classic", {"StarBox"}, "StarNotEnoughDialog"},
      {"classic", {"Trophy"}, "TrophyPanel"},
      {"classic", {"Name"}, "NameDialog"},
      {"classic", {"CoinShop"}, "CoinShopDialog"},
      {"classic", {"Settings", "Language"}, "LanguagesDialog"},
      {"classic", {"Settings", "Statistics"}, "HistroyStatisticsDialog"},
      {"classic", {"Settings", "SolitaireRules"}, "GameRuleDialog"},
      {"modern", {"NewGame", "DailyChallenge"}, "DailyChallengePanel"},
      {"modern", {"NewGame", "Shop"}, "ShopPanel"},
      {"modern", {"NewGame", "DailyTasks"}, "DailyTaskDialog"},
      {"modern", {"NewGame", "Trophy"}, "TrophyPanel"},
      {"modern", {"BagShop"}, "InGameShopDialog"},
      {"modern", {"Bag"}, "InGameBagDialog"},
      {"modern", {"Statistics"}, "DailyStatisticsDialog"},
      {"modern", {"Settings", "Scoring"}, "ScoreRuleDialog"},
      {"modern", {"Settings", "Language"}, "LanguagesDialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", c.flow, fmt::join(c.taps, ", ")));
    Arrive(c.flow);
    for (const char* button : c.taps) {
      Tap(button);
      // The button for the next tap may stand on the screen just opened: "Language" is sought only
      // after "Settings" has had its second.
      Wait(1);
    }
    // Only the last screen of the path is checked. A failed EXPECT lets the later rows run, and
    // its message lists the screens that were open instead.
    EXPECT_TRUE(IsOpen(c.screen)) << fmt::format("{}", fmt::join(lab::OpenScreens(), " "));
  }

  // A new friend of the game shares at once, and is told where the text went.
  Arrive("classic");
  Tap("Invite");
  WaitForText("Copied to the clipboard", {});
}

TEST_F(Reach, ADialogClosesByItsCrossWithTheClosingSound) {
  const struct {
    const char* flow;
    const char* opener;
    const char* screen;
  } closable[] = {
      {"modern", "BagShop", "InGameShopDialog"},
      {"modern", "Bag", "InGameBagDialog"},
      {"modern", "Statistics", "DailyStatisticsDialog"},
      {"classic", "DailyTasks", "DailyTaskDialog"},
      {"classic", "CoinShop", "CoinShopDialog"},
      {"classic", "Name", "NameDialog"},
  };
  for (const auto& c : closable) {
    SCOPED_TRACE(fmt::format("{}: {}", c.flow, c.screen));
    Arrive(c.flow);
    Tap(c.opener);
    Wait(1);
    // An ASSERT, because a dialog that never opened would also pass the closed check below. It
    // ends the whole test, so the rows after it don't run.
    ASSERT_TRUE(IsOpen(c.screen)) << fmt::format("{}", fmt::join(lab::OpenScreens(), " "));
    // Taking the sounds empties the list, so what is read after the close can't come from the
    // opener's tap.
    game().TakeSounds();
    // The second argument names the screen whose Close is meant.
    Tap("Close", c.screen);
    Wait(1);
    EXPECT_FALSE(IsOpen(c.screen));
    // Contains lets other sounds accompany the closing one.
    EXPECT_THAT(game().TakeSounds(), testing::Contains("close_dialog"));
  }
}

}  // namespace
}  // namespace patience
