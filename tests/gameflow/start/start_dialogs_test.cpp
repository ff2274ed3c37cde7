/*
 * Checks the dialogs from which a game is begun: the choice between Spider and Solitaire, and the
 * start dialog with its variants. A test arrives at home, writes the player's stored numbers and
 * then opens the dialogs by tapping. What counts is the variant of the game that starts, or what
 * is stored afterwards. A variant is a pair of suit count and sequence index.
 */
#include "gameflow/flow_test.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

class StartDialogsTest : public FlowTest {
 protected:
  void ArriveWithSpiderWins(
      int wins, const Action& prepare = [] {}) {
    Arrive("classic", R"({"ads": "none"})", prepare);
    // Spider wins have no counter of their own here; they are what remains of all wins without
    // those in Solitaire. With 12 wins in total and 9 wanted, 3 are put down to Solitaire. The
    // total is known only after arriving.
    Player().set_totalSolitaireWinCount(Player().totalWinCount() - wins);
  }

  void ChooseSpider() {
    Tap("Play");
    Tap("Spider");
    Wait(0.5f);
  }

  static std::pair<int, int> VariantInPlay() {
    return {Record().GameDifficulty(), Record().GameSubDifficulty()};
  }
};

TEST_F(StartDialogsTest, TheChoicesOpenUpWithTheSpiderWins) {
  ArriveWithSpiderWins(3);
  // Four suits are both allowed and stored, so whatever is held back below is held back by the
  // number of wins. With three the dialog is skipped and the plain one-suit game starts; with four
  // it opens, but without two suits or the second difficulty.
  Player().set_settingSuitCount(4);
  Player().set_spiderSuitCount(4);
  ChooseSpider();
  EXPECT_FALSE(IsOpen("StartDialog"));
  EXPECT_EQ(VariantInPlay(), std::pair(1, 0));

  ArriveWithSpiderWins(4);
  Player().set_settingSuitCount(4);
  Player().set_spiderSuitCount(4);
  ChooseSpider();
  EXPECT_FALSE(lab::FindButton("TwoSuits"));
  EXPECT_FALSE(lab::FindButton("Difficulty2"));
  Tap("Difficulty1");
  Tap("MoreIntro");
  WaitForText("1 Suit-5 Runs", "StartIntroDialog");
  Tap("Close", "StartIntroDialog");
  Tap("Play", "StartDialog");
  EXPECT_EQ(VariantInPlay(), std::pair(1, 1));
}

TEST_F(StartDialogsTest, BothPagesAreWrittenInTheKitsInks) {
  ArriveWithSpiderWins(9);
  ChooseSpider();
  EXPECT_THAT(TextsOffTheKit("StartDialog"), testing::IsEmpty());
  EXPECT_THAT(TextsThatReadPoorly("StartDialog"), testing::IsEmpty());
  // The order matters: the draw buttons are on the page that the tab opens. Drawing one card comes
  // last, so both states of the choice are looked at.
  for (const char* choice : {"SolitaireTab", "DrawThree", "DrawOne"}) {
    Tap(choice);
    Wait(0.3f);
    EXPECT_THAT(TextsOffTheKit("StartDialog"), testing::IsEmpty()) << choice;
    EXPECT_THAT(TextsThatReadPoorly("StartDialog"), testing::IsEmpty()) << choice;
  }
}

TEST_F(StartDialogsTest, WinCountsShowFromFiveOn) {
  ArriveWithSpiderWins(9, [] {
    // The third figure is the games won. The two Spider variants add up to 3 + 2 = 5, which is
    // shown, while the 4 of Solitaire stay below the limit.
    Prefs().SetString("SPIDERHISTORYSTATISTICSDATA_1_0", "0,3,3,1,1,1,1");
    Prefs().SetString("SPIDERHISTORYSTATISTICSDATA_4_1", "0,2,2,1,1,1,1");
    Prefs().SetString("SOLITAIREHISTORYSTATISTICSDATA_3", "0,9,4,1,1,1,1");
  });
  Tap("Play");
  WaitForText("Games Won: 5", "StartGameModeDialog");
  EXPECT_FALSE(Shows("Games Won: 4"));
  Tap("Close");
  EXPECT_FALSE(IsOpen("StartGameModeDialog"));
}

TEST_F(StartDialogsTest, OpensOnAVariantThatSuitsThePlayer) {
  using Variant = std::pair<int, int>;
  // Four suits are cut to the two offered, with the index stored for two. After two losses in a
  // row the best win replaces a harder stored variant, as (2, 1) does (3, 0) and (1, 1) does (1,
  // 2). One loss changes nothing, nor does a best win that is harder, like (2, 0) against (1, 2).
  const struct {
    Variant stored, bestWin;
    int losses, suitsOffered;
    Variant expected;
  } cases[] = {{{4, 1}, {4, 1}, 0, 2, {2, 0}},
               {{3, 0}, {2, 1}, 2, 4, {2, 1}},
               {{3, 0}, {2, 1}, 1, 4, {3, 0}},
               {{1, 2}, {1, 1}, 2, 4, {1, 1}},
               {{1, 2}, {2, 0}, 2, 4, {1, 2}}};
  ArriveWithSpiderWins(9);
  for (const auto& [stored, bestWin, losses, suitsOffered, expected] : cases) {
    Player().set_settingSuitCount(suitsOffered);
    Player().set_spiderSuitCount(stored.first);
    Player().SetSpiderSequenceIndex(stored.first, stored.second);
    Player().set_bestWinSuit(bestWin.first);
    Player().set_bestWinSeqIndex(bestWin.second);
    Player().set_serialLostCount(losses);
    ChooseSpider();
    EXPECT_EQ(lab::FindButton("ThreeSuits").has_value(), suitsOffered >= 3);
    const int suits = Player().spiderSuitCount();
    EXPECT_EQ(Variant(suits, Player().GetSpiderSequenceIndex(suits)), expected);
    Tap("Close");
  }
}

TEST_F(StartDialogsTest, AChoiceIsStoredOnlyWhenItsGameStartsAndReplacesTheRunningOne) {
  ArriveWithSpiderWins(9);
  Player().set_settingSuitCount(4);
  Player().SetSpiderSequenceIndex(2, 1);
  ChooseSpider();
  // Chosen for one suit and then left behind by going to two, which bring their own stored index
  // 1. As the game starts with two suits, the index for one must still be 0 at the end.
  Tap("Difficulty2");
  Tap("TwoSuits");
  EXPECT_FALSE(lab::FindButton("Difficulty2"));
  EXPECT_FALSE(Shows("Easy"));
  EXPECT_EQ(Player().spiderSuitCount(), 1);
  Tap("Play", "StartDialog");
  EXPECT_EQ(VariantInPlay(), std::pair(2, 1));
  EXPECT_EQ(Player().GetSpiderSequenceIndex(1), 0);

  Wait(4);
  UIMgr::current()->OpenUIDialog(eUIClassName::StartDialog);
  Tap("SolitaireTab");
  Tap("DrawThree");
  EXPECT_FALSE(Player().isDrawThreeCard());
  Tap("Play", "StartDialog");
  Wait(4);
  // Solitaire uses the same pair: 3 for drawing three cards, and -1 because it has no sequence
  // index.
  EXPECT_EQ(VariantInPlay(), std::pair(3, -1));
  EXPECT_FALSE(IsOpen("SpiderGamePanel"));
  EXPECT_TRUE(IsOpen("GameHintPanel"));

  UIMgr::current()->OpenUIDialog(eUIClassName::StartDialog);
  // No tab is tapped this time, so the dialog opens on its Spider page even over a running
  // Solitaire game. A tenth column exists only on a Spider table.
  Tap("Play", "StartDialog");
  Wait(4);
  EXPECT_EQ(Flow().GameType(), eGameType::Spider);
  EXPECT_TRUE(lab::PilesInPlay().contains("column9"));
}

}  // namespace
}  // namespace patience
