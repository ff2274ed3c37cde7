/*
 * Follows the top and bottom bars as play, panels and rewards change them: the order of the
 * buttons, the overlay that pauses a game, the close button of a panel, red dots, and coins or
 * tokens in flight. State is prepared through storage, preferences and messages, then read back
 * from the reachable buttons and the visible texts. Timing matters throughout, since many checks
 * look both during an animation and after it.
 */
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/flow_test.h"
#include "lab/spider_play.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

using Halvo::eGameMessage;
using testing::ElementsAre;

using Bars = FlowTest;

std::vector<std::string> BottomRow() {
  // Buttons are sorted by x, so the names come out from left to right. Those more than 104 above
  // the bottom edge are left out, which keeps other buttons of the same panel out of the row.
  auto buttons = lab::ReachableButtons();
  std::ranges::sort(buttons, {}, [](const auto& button) { return button.at.x; });
  std::vector<std::string> names;
  for (const auto& button : buttons) {
    if (button.screen == "BottomPanel" && button.at.y > Screen::Height() - 104)
      names.push_back(button.name);
  }
  return names;
}

/// A mark, such as "RedDot" or "Finger", on one of the bar's buttons.
const Node& MarkOn(const BottomPanel& bar, std::string_view button, std::string_view mark) {
  // Both lookups are dereferenced unchecked, so the button and its mark must exist; the mark has
  // to be a direct child of the button.
  return *bar.node().FindDescendant(button)->FindChild(mark);
}

void SwitchToLeftHand() {
  // The setting is stored before the message goes out, so that whoever answers it reads the new
  // hand.
  PlayerStorageMgr::S().set_isUseLeftHand(true);
  Halvo::Send(Halvo::ePropertyMessage::ChangeLeftOrRightHand);
}

TEST_F(Bars, LeftHandReversesTheRowInTheNewerFlowOnly) {
  Arrive();
  EXPECT_THAT(BottomRow(), ElementsAre("Undo", "Hint", "NewGame", "Bag", "Settings"));
  SwitchToLeftHand();
  Wait(0.5f);
  EXPECT_THAT(BottomRow(), ElementsAre("Settings", "Bag", "NewGame", "Hint", "Undo"));

  Arrive("classic");
  StartSpider();
  SwitchToLeftHand();
  Wait(0.5f);
  EXPECT_THAT(BottomRow(), ElementsAre("Settings", "Pause", "Wand", "Hint", "Undo"));
}

TEST_F(Bars, OverlayPausesTheGameAndKeepsItsFigures) {
  Arrive();
  Record().AddOneMove();
  Record().AddScore(345);
  Wait(1.5f);
  Tap("NewGame");
  Wait(5);
  EXPECT_TRUE(lab::FindButton("Trophy"));
  EXPECT_FALSE(Shows("345", "TopPanel"));
  // The clock counts whole seconds: 1.5 gives 1. The five seconds under the overlay add nothing,
  // so after closing it the time reads 2.
  EXPECT_EQ(Record().PlayedTime(), 1);

  Tap("Close", "BottomPanel");
  Wait(1.5f);
  EXPECT_TRUE(Shows("345", "TopPanel"));
  EXPECT_EQ(Record().PlayedTime(), 2);

  // Choosing Play, unlike closing the overlay, begins a new game and clears both score and clock.
  Tap("NewGame");
  Tap("Play");
  Wait(1);
  EXPECT_FALSE(Shows("345", "TopPanel"));
  EXPECT_TRUE(Shows("00:00", "TopPanel"));
}

TEST_F(Bars, ReplayFromTheOverlayDealsTheSameGameWhichRunsAgain) {
  Arrive();
  const std::string deal = Record().GameInfo();
  // One move is made first, so that the count of 0 after the replay shows that the table was
  // really dealt again.
  lab::PlaySpider(game(), 1);
  Tap("NewGame");
  Tap("Replay", "BottomPanel");
  Wait(4);
  EXPECT_EQ(Record().Moves(), 0);
  EXPECT_EQ(Record().GameInfo(), deal);
  EXPECT_EQ(Player().serialLostCount(), 1);
  lab::ClosePrompts(game());  // the way home's prompts come over the new deal
  lab::PlaySpider(game(), 1);
  EXPECT_EQ(Record().Moves(), 1) << "the table takes moves again";
  Wait(2.5f);
  EXPECT_GE(Record().PlayedTime(), 2) << "and its clock runs";
}

TEST_F(Bars, APanelTakesTheirPlaceAndGivesItBack) {
  for (const std::string flow : {"modern", "classic"}) {
    Arrive(flow);
    // The newer flow arrives at the table, where the menu with the Shop button has to be opened
    // first; the older one arrives at home.
    if (flow == "modern") Tap("NewGame");
    Tap("Shop");
    Wait(1);
    // While the shop is open the whole bottom bar is inactive, not merely covered.
    EXPECT_FALSE(BottomPanel::Find()->node().IsActive());
    EXPECT_FALSE(lab::FindButton("Trophy"));

    Tap("Close", "TopPanel");
    Wait(1);
    EXPECT_TRUE(lab::FindButton("Play", "BottomPanel"));
    EXPECT_TRUE(lab::FindButton("StarBox"));
    EXPECT_TRUE(lab::FindButton("Trophy")) << "the shop must leave the level bar to the menu";
  }
}

TEST_F(Bars, APanelOverAGameCanBeClosed) {
  Arrive();
  UIMgr::current()->OpenUIPanel(eUIClassName::BagPanel);
  Tap("Close", "TopPanel");
  WaitUntilClosed("BagPanel");
  // The tap needs the bottom bar's own button, so it also checks that the bar has come back.
  Tap("NewGame");
}

TEST_F(Bars, APanelKeepsItsCloseButtonWhateverElseMovesTheBar) {
  // The first case does nothing extra: opening the shop right after NewGame, with no wait between,
  // is the disturbance.
  const std::pair<const char*, Action> disturbances[] = {
      {"the menu is still sliding in", [] {}},
      {"a reward brings the level bar", [] {
         Halvo::Send(Halvo::eUICommonMessage::ChangeStatus);
         TopPanel::Find()->AutoShowMenu(TopPanel::eAddType::NONE, 0);
       }}};
  for (const auto& [what, disturb] : disturbances) {
    Arrive();
    ASSERT_TRUE(game().TapButton("NewGame"));
    UIMgr::current()->OpenUIPanel(eUIClassName::ShopPanel);
    disturb();
    Wait(1);
    EXPECT_TRUE(lab::FindButton("Close", "TopPanel")) << what;
  }
}

TEST_F(Bars, BagFingerStaysAwayOnceItHasBeenFollowed) {
  Arrive();
  auto& bar = *BottomPanel::Find();
  // A new bag item calls for the finger. The second one, after the bag has been opened, must not
  // bring it back, because the preference now holds 1.
  DataManager::S().GeneratorNewBagItemBonus();
  bar.BagFingerHint();
  ASSERT_TRUE(MarkOn(bar, "Bag", "Finger").IsActive());
  Tap("Bag", "BottomPanel");
  DataManager::S().GeneratorNewBagItemBonus();
  bar.BagFingerHint();
  EXPECT_FALSE(MarkOn(bar, "Bag", "Finger").IsActive());
  EXPECT_EQ(Prefs().GetInt("BagFingerHint"), 1);
}

TEST_F(Bars, TheDaysFirstLookAtMoreGamesPaysAndOpensAMomentLater) {
  Arrive("classic", R"({"answers": {"hasMore": true, "getMoreGames": "[{\"name\": \"A\"}]"}})");
  Player().set_todayWinCount(1);
  // The message stands in for the arrival of the list, which the game would otherwise wait for.
  Halvo::Send(Halvo::eUICommonMessage::UpdateMoreGameIconFinish);  // the list has come
  const int before = Coins();
  Tap("MoreGames", "TopPanel");
  EXPECT_EQ(Coins(), before + TopPanel::kMoreGamesCoins);
  // The panel is still closed after 0.7 seconds and open by 0.9.
  Wait(0.7f);
  EXPECT_FALSE(IsOpen("MoreGamePanel")) << "the coins fly first";
  Wait(0.2f);
  EXPECT_TRUE(IsOpen("MoreGamePanel"));

  Tap("Close", "TopPanel");
  WaitUntilClosed("MoreGamePanel");
  // The second look pays nothing, so there is no flight to wait for and the panel opens at once.
  Tap("MoreGames", "TopPanel");
  EXPECT_TRUE(IsOpen("MoreGamePanel"));
  EXPECT_EQ(Coins(), before + TopPanel::kMoreGamesCoins);
}

TEST_F(Bars, BottomDotsPointAtWhatIsNew) {
  const struct {
    int wins;
    bool allCrowned, settingsDot, challengeDot;
  } cases[] = {{0, false, false, true}, {12, true, true, false}};
  // A player with no wins sees the dot on the daily challenge only. With 12 wins and the crowns
  // stored, it is the settings button that has one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wins);
    Arrive("modern", "{}", [&] {
      // Clock, wins and crowns go in before the launch, so the bars find them when they first
      // decide on their dots.
      SetClock({2025, 3, 1, 10});
      Prefs().SetInt("TOTALWINCOUNT", c.wins);
      if (!c.allCrowned) return;
      lab::StoreCrowns(2025, 2, 28);  // the calendar reaches back into last month
      lab::StoreCrowns(2025, 3, 1);
    });
    const auto& bar = *BottomPanel::Find();
    EXPECT_EQ(MarkOn(bar, "Settings", "RedDot").IsActive(), c.settingsDot);
    Tap("Settings", "BottomPanel");
    // Opening the settings is enough to clear the dot; nothing has to be changed there.
    EXPECT_FALSE(MarkOn(bar, "Settings", "RedDot").IsActive());
    UIMgr::current()->CloseUIDialog(eUIClassName::InGameSettingDialog);
    Wait(0.5f);

    Tap("NewGame");
    EXPECT_EQ(MarkOn(bar, "DailyChallenge", "RedDot").IsActive(), c.challengeDot);
    EXPECT_FALSE(MarkOn(bar, "Shop", "RedDot").IsActive());
    DataManager::S().GeneratorNewBagItemBonus();
    // The new item alone is not what the test relies on; the message makes the bar look at its
    // dots again.
    Halvo::Send(Halvo::eUICommonMessage::RefreshCoins);
    EXPECT_TRUE(MarkOn(bar, "Shop", "RedDot").IsActive());
  }
}

TEST_F(Bars, CoinsAreCountedWhenTheyLandAndSpentAtOnce) {
  Arrive("classic");
  const int before = Coins();
  const Text& label = TopPanel::Find()->menuCoinsLabel();
  DataManager::S().AddCoin(40, true);
  Wait(0.3f);
  // The coins are already owned, but the label waits for them to land, so after 0.3 seconds it
  // still shows the old figure.
  EXPECT_EQ(label.text, std::to_string(before));
  EXPECT_TRUE(Shows("+40"));
  Wait(1.5f);
  EXPECT_EQ(label.text, std::to_string(before + 40));
  EXPECT_FALSE(Shows("+40"));

  DataManager::S().AddCoin(-100, true);
  // Spending has no flight: before + 40 - 100 = before - 60 shows without a wait.
  EXPECT_EQ(label.text, std::to_string(before - 60));
}

TEST_F(Bars, TokensReportTheFirstLandingAndTheLastOnceEach) {
  Arrive("modern", R"({"ads": "none"})");  // the video offer's "+100" would pass for "+1"
  // The first landing reports how long the last will still take, at 0.035 seconds per token behind
  // it: three tokens give 2 * 0.035. With 500 the report is 11 * 0.035, so just twelve fly. No
  // tokens means no report.
  const struct {
    int tokens;
    std::vector<float> remaining;
  } cases[] = {{0, {}}, {1, {0}}, {3, {2 * 0.035f}}, {500, {11 * 0.035f}}};
  for (const auto& [tokens, remaining] : cases) {
    int finished = 0;
    std::vector<float> reported;
    UIMgr::current()->ShowTokensFlyAnimation(
        tokens, {}, {0, 0}, {1, 1}, {0, 0}, [&] { ++finished; },
        [&](float seconds) { reported.push_back(seconds); });
    Wait(0.2f);
    // With nothing to fly the end is reported at once; otherwise not yet after 0.2 seconds.
    EXPECT_EQ(finished, tokens == 0);
    const Node* flight = Scene::Find("TokensFly");
    if (tokens > 0) {
      const Text& label = flight->Require<Text>();
      EXPECT_EQ(label.text, fmt::format("+{}", tokens));
      // A single token flies without its "+1" showing.
      EXPECT_EQ(label.node().IsActive(), tokens > 1);
    }
    Wait(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reported, remaining);
    EXPECT_FALSE(Scene::Find("TokensFly"));
  }
}

TEST_F(Bars, TopLevelShowsAFullBarAndStillLeadsToTheResult) {
  // Enough experience for level 9999, where the bar stays full and a further gain must not
  // announce a new level.
  Arrive("modern", "{}", [] { Prefs().SetInt("EXP", 50'000'000); });
  ASSERT_EQ(DataManager::S().Level(), 9999);
  EXPECT_EQ(TopPanel::Find()->expBarValue(), 1);

  TopPanel::Find()->AutoShowMenu(TopPanel::eAddType::EXP, 10);
  Wait(1);
  EXPECT_FALSE(IsOpen("LevelUpDialog"));
  EXPECT_EQ(TopPanel::Find()->expBarValue(), 1);
  // With no level-up dialog in between, the way through the celebration must still end at the
  // result.
  TapOnTo("ResultDialog");
}

}  // namespace
}  // namespace patience
