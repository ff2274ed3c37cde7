/*
 * Tests what the Spider table offers besides plain play: the wand, the ad break, the reward box,
 * the guide and the replay. A test stores a position or launches to a fresh table, acts through
 * taps, messages or direct calls, and then reads the table, its record or the saved game. Extras()
 * holds the rows still to be dealt, so its size tells whether a deal has happened. Many waits are
 * measured to fall inside or just after an animation.
 */
#include "data/storage/player_storage_mgr.h"
#include "journeys/spider_fixture.h"
#include "shell/screens/ui_mgr.h"
#include "spider/replay/win_recording.h"
#include "spider/rules/board/spider_info.h"

namespace patience::Spider {
namespace {

void UseWand() { Halvo::Send(Halvo::eGameMessage::UseMagicWand, true); }

TEST_F(SpiderTest, TheWandGathersARunWithinItsLockAndSavesIt) {
  // Set before the launch and slow enough for the wand's lock to be seen: Undo is missing after 3
  // seconds and back after 5.9.
  Prefs().SetFloat("ANIMATIONSPEED", 0.5f);
  Resume("#KH #5S 9H-7H | #QH #JH KS | #4S 10H | #6H #5H #4H #QS #JS #10S #9S #8S #7S 6S | 3S | 2S",
         {Cards("#3H #AS"), Cards("#2H #AH")});
  // Puts the 2S on the 3S, a move that could be undone until the wand is used.
  DragRun({5, 0}, 4);
  Settle();
  UseWand();
  // Sent while the first wand is at work, and must do nothing. The spades also make up a full run,
  // so a second gathering would clear the table.
  UseWand();
  Wait(3);
  EXPECT_FALSE(lab::FindButton("Undo"));
  Wait(2.9f);
  EXPECT_FALSE(table().IsWandAtWork());
  EXPECT_TRUE(lab::FindButton("Undo"));
  EXPECT_EQ(record().Score(), 500 + 360);
  ExpectTidy();

  const auto saved = SpiderInfo::Parse(Saved()).value();
  EXPECT_EQ(saved.board.columns, Tableau("5S | KS | 4S | #QS #JS #10S #9S #8S #7S 6S | 3S 2S"));
  // Hearts are taken from the stock too: the first row keeps only its AS, and the second, left
  // empty, disappears.
  EXPECT_THAT(saved.board.stock, testing::ElementsAre(Cards("#AS")));
  // The earlier drag can't be undone once the wand has moved cards.
  EXPECT_TRUE(saved.m_listUndoStack.empty());
}

TEST_F(SpiderTest, ARunThatTheWandJoinsLeavesAndATapSkipsTheWinAnimation) {
  // The wand takes the AH to finish the hearts. That brings 7S and 6S together, so the spades are
  // complete as well and the game is won.
  Resume("KH-2H | KS-7S AH 6S-AS");
  UseWand();
  WaitUntil([] { return table().IsGameOver(); }, "the win");
  int steps = 0;
  const Object listener;
  Halvo::Listen(Halvo::eGameMessage::ProcessBestScoreOver, &listener, [&] { ++steps; });
  Wait(0.3f);
  game().Tap({320, 500});
  EXPECT_EQ(steps, 1);
  Wait(15);
  EXPECT_EQ(steps, 1);
}

TEST_F(SpiderTest, AnAdBreakDealsOneRowWhetherSkippedOrWatched) {
  for (const bool skip : {false, true}) {
    Install("modern", R"({"ads": "all", "remote": {"GameOperationsIntervalTime": 2}})");
    Prefs().SetInt("TOTALWINCOUNT", 30);
    LaunchToTable();
    Wait(200);
    table().OnClickDealNextRow();
    Wait(4);
    ASSERT_EQ(table().Extras().size(), 4u);
    table().OnClickDealNextRow();
    ASSERT_TRUE(IsOpen("AdBreakDialog"));
    EXPECT_EQ(table().Extras().size(), 4u);
    if (skip) Halvo::Send(Halvo::eGameMessage::SkipDealAd);
    // The row is held back while the break lasts: skipping deals it at once, watching deals it at
    // the end. After 15 more seconds both ways must stand at 3, so a skip doesn't deal twice.
    EXPECT_EQ(table().Extras().size(), skip ? 3u : 4u);
    Wait(15);
    EXPECT_FALSE(IsOpen("AdBreakDialog"));
    EXPECT_EQ(table().Extras().size(), 3u);
  }
}

TEST_F(SpiderTest, TheRewardBoxRidesOnTheNextRowAndTurnsIntoTheSpinButtonOnce) {
  lab::StoreSeasonedPlayer();
  LaunchToTable();
  const Node& box = *table().piles().m_goExtraRows[0]->Parent()->FindChild("RewardBox");
  ASSERT_TRUE(box.IsActive());
  // Rows are dealt from the highest index down, so the box lies on row 4, the next to go.
  EXPECT_EQ(box.Position(), table().piles().m_goExtraRows[4]->Position());

  TapStock();
  EXPECT_EQ(table().Extras().size(), 4u);
  EXPECT_FALSE(box.IsActive());
  Wait(2.9f);
  EXPECT_TRUE(IsOpen("PopBreakDialog"));
  EXPECT_FALSE(lab::FindButton("SpinOffer"));
  Wait(1);
  EXPECT_FALSE(IsOpen("PopBreakDialog"));
  EXPECT_TRUE(lab::FindButton("SpinOffer"));

  // From now on the table's clock brings the button itself.
  Relaunch();
  lab::ClosePrompts(game());
  Tap("NewGame");
  Tap("Play");
  lab::ClosePrompts(game());
  Wait(20);
  EXPECT_FALSE(lab::FindButton("SpinOffer")) << "not before the first move";
  TapStock();
  // The 20 idle seconds above brought no button, so the time counts from the first move.
  WaitUntil([] { return lab::FindButton("SpinOffer").has_value(); }, "the spin button", 17);
  EXPECT_FALSE(IsOpen("PopBreakDialog"));
}

TEST_F(SpiderTest, TheGuideTakesOnlyTheStepItAsksFor) {
  LaunchToTable();
  table().Reset();
  table().DealGuideGame();
  table().m_nGuideMoveStep = 1;
  table().HintMoveForGuide(1);
  Wait(1.5f);
  EXPECT_TRUE(Shows("Tap a card"));
  const Board start = table().Snapshot();
  TapStock();
  TapCard(4, 1);
  // The last of three wrong actions, after the stock and another card; none may change the board.
  game().Drag(At(2, 1), At(0, 6));
  EXPECT_EQ(table().Snapshot(), start);

  // A place is a card to tap, and the empty entry stands for the stock.
  for (const std::optional<Place> card :
       {std::optional(Place{2, 1}), {{4, 1}}, {}, {{1, 0}}, {{6, 1}}}) {
    Wait(4);
    card ? TapCard(card->column, card->position) : TapStock();
  }
  EXPECT_EQ(table().m_nGuideMoveStep, 0);
  // Free again, the player may pick up each column's run and nothing else.
  for (int i = 0; i < StackCount; ++i) {
    const CardStack& stack = table().GetStack(i);
    for (int position = 0; position < stack.Count(); ++position) {
      EXPECT_EQ(stack.GetCard(position).CanTouch(), CanTouch(stack.Faces(), position))
          << "column " << i << " position " << position;
    }
  }
  lab::WinSpider(game());
}

TEST_F(SpiderTest, TheReplayWinsItsDealByHandAndByItself) {
  LaunchToTable();
  auto& replay = *UIMgr::current()->OpenUIDialog<WinRecording>(eUIClassName::WinRecordingDialog);
  replay.StartGame(1, -1, kRecordedDeal);
  Wait(2);
  for (int step = 0; step < 50; ++step) Tap("Next");
  EXPECT_LT(replay.Extras().size(), 5u);
  Tap("Fast");
  WaitUntil([&] { return replay.IsGameOver(); }, "the replay's end", 90);
  // All 104 cards, eight runs of 13.
  EXPECT_EQ(replay.Completed().size(), 104u);
}

}  // namespace
}  // namespace patience::Spider
