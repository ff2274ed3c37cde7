/*
 * Checks the board rules on positions written as text: which cards form a run, how a column is
 * spread on the screen, which moves are legal, and how a pointer position is matched to a column.
 * Columns and positions count from 0, and a column's last card is the one on top. Most tests
 * compare a computed value with one worked out by hand. The undo test instead plays forward and
 * then takes its actions back in reverse to reach the starting board.
 */
#include "spider/rules/board/board.h"

#include <gtest/gtest.h>

#include "spider/rules/board/hit_test.h"
#include "spider/rules/moves/wand.h"
#include "spider/rules/notation.h"

namespace patience::Spider {
namespace {

TEST(SpiderColumn, RunIsTheFaceUpSameSuitSequenceAtTheEnd) {
  const struct {
    const char* cards;
    int top;
    bool complete;
  } cases[] = {{"", -1, false},         {"#2S 7S 6S 5H", 3, false}, {"#8S 7S 6S", 1, false},
               {"#8S #7S", 1, false},   {"KS-AS", 0, true},         {"#3H 4C KD-AD", 2, true},
               {"#KS QS-AS", 1, false}, {"KS-2S AH", 12, false}};
  for (const auto& [cards, top, complete] : cases) {
    EXPECT_EQ(GetTopOfSequentialRun(Cards(cards)), top) << cards;
    EXPECT_EQ(ContainsCompleteRun(Cards(cards)), complete) << cards;
  }
}

TEST(SpiderColumn, FanStepsByHiddenThenCompressedThenOpenCards) {
  const Fan fan{.hidden = 2, .compressed = 2, .visibleSpaceY = 31};
  // The gap below a card depends on that card's own kind: 5 after each of the two hidden ones, 15
  // after each of the two compressed ones, then 31.
  const float depths[] = {0, 5, 10, 25, 40, 71};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fan.DepthOf(i), depths[i]);
}

// Two face-down, four compressed and three open cards: the last lies 132 down.
TEST(SpiderColumn, AFanClosesUpToItsRoomCompressedCardsFirst) {
  const Fan fan{.hidden = 2, .compressed = 4, .visibleSpaceY = 31};
  constexpr int kLast = 8;
  // The full depth is 2 * 5 + 4 * 15 + 2 * 31 = 132. For a room of 72, the compressed gaps shrink
  // from 15 to 5 and give 40, and the two open gaps give the other 20, so 31 becomes 21. For 36,
  // all gaps are scaled by one factor.
  const struct {
    float room, depth, hiddenSpace, compressedSpace, openSpace;
  } cases[] = {
      {200, 132, 5, 15, 31},          // room to spare: as it was
      {102, 102, 5, 7.5f, 31},        // the compressed cards give the 30
      {72, 72, 5, 5, 21},             // then the open ones
      {36, 36, 2.68f, 2.68f, 9.96f},  // past their least, all alike
      {-10, 0, 0, 0, 0},              // no room at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room);
    const Fan fitted = fan.FittedTo(kLast, c.room);
    EXPECT_NEAR(fitted.DepthOf(kLast), c.depth, 0.01f);
    EXPECT_NEAR(fitted.hiddenSpaceY, c.hiddenSpace, 0.01f);
    EXPECT_NEAR(fitted.compressedSpaceY, c.compressedSpace, 0.01f);
    EXPECT_NEAR(fitted.visibleSpaceY, c.openSpace, 0.01f);
  }
  // The first card has no gap above it, so it stays at depth 0 even where there is no room.
  EXPECT_EQ(fan.FittedTo(0, -10).DepthOf(0), 0);
}

TEST(SpiderBoard, OnlyARunMovesAndOnlyOntoTheNextValueOrAnEmptyColumn) {
  const Board board{Tableau("#9S 8H 6S 5S | 7H | 9S | 6C |")};
  EXPECT_TRUE(board.IsLegal({{0, 2}, 1}));
  EXPECT_TRUE(board.IsLegal({{0, 3}, 3}));
  EXPECT_TRUE(board.IsLegal({{0, 2}, 4}));
  // The eight would fit on the nine, but the six on top of it does not continue its run.
  EXPECT_FALSE(board.IsLegal({{0, 1}, 2}));
  EXPECT_FALSE(board.IsLegal({{0, 2}, 2}));
  // Column 4 is empty, so there is no card to move.
  EXPECT_FALSE(board.IsLegal({{4, 0}, 5}));
}

TEST(SpiderBoard, TakingBackRestoresMovesRowsAndRuns) {
  const Board start{Tableau("#4H KS-3S | #9H 2S"), {Cards("#AS #5H")}};
  Board board = start;
  // The two goes onto the three and turns up the nine. The row then puts the ace on column 0,
  // which completes the run, and the five on column 1; removing the run turns up the four.
  const UndoAction move = board.Play({{1, 1}, 0});
  const UndoAction row = board.DealRow();
  const auto runs = board.FinishRuns();
  EXPECT_EQ(board.columns, Tableau("4H | 9H 5H"));
  EXPECT_EQ(board.completed, Cards("KS-AS"));
  ASSERT_EQ(runs.size(), 1u);
  // Newest first: each action describes the board as it stood just after it, so another order
  // would not fit.
  for (const UndoAction& action : {runs[0], row, move}) EXPECT_TRUE(board.TakeBack(action));
  EXPECT_EQ(board, start);
}

TEST(SpiderBoard, AutoFinishNeedsWholeRunsAndNoStock) {
  EXPECT_TRUE(Board{Tableau("KS-7S || 6S-AS")}.CanAutoWin());
  EXPECT_FALSE(Board{Tableau("#KS QS-7S || 6S-AS")}.CanAutoWin());
  EXPECT_FALSE((Board{Tableau("KS-7S || 6S-2S"), {Cards("#AS")}}.CanAutoWin()));
}

TEST(SpiderWand, CompletesTheFirstLongestRunFromColumnsThenStock) {
  // Hearts nine to seven and spades six to four are equally long, and the earlier column wins. The
  // plan is indexed by rank, with the ace at 0 and the king at 12.
  const Board board{Tableau("#8H #KH 2S | QH 9H-7H | 6S-4S | #KH #JH #10H #6H #5H #4H 3H"),
                    {Cards("#3H #AH"), Cards("#AH #2H")}};
  const auto plan = PlanWand(board);
  ASSERT_TRUE(plan);
  EXPECT_EQ((*plan)[7], (WandSource{false, 1, 2}));  // the run's own eight
  EXPECT_EQ((*plan)[12], (WandSource{false, 0, 1}));
  // The stock holds a three of hearts too, but a card from the columns goes first.
  EXPECT_EQ((*plan)[2], (WandSource{false, 3, 6}));
  EXPECT_EQ((*plan)[1], (WandSource{true, 1, 1}));
  EXPECT_EQ((*plan)[0], (WandSource{true, 0, 1}));
  // Without a run in the columns there is nothing to complete, and in the second board the ace is
  // nowhere to be found.
  EXPECT_FALSE(PlanWand({.stock = {Cards("#KS-AS")}}));
  EXPECT_FALSE(PlanWand({Tableau("KS-2S")}));
}

TEST(SpiderHitTest, SlotsShareTheScreenInWholePixels) {
  EXPECT_EQ(SlotAt(1079, 1080, 64)->column, 9);
  // A width of 1085 gives ten slots of 108 pixels; the 5 left over at the right belong to no
  // column.
  EXPECT_FALSE(SlotAt(1080, 1085, 64));
  // Column 1 spans 64 to 127 with its middle at 96. Right of it the neighbour is column 2, left of
  // it column 0, and at 96 itself there is none, as on the outer sides of the first and last
  // columns.
  EXPECT_EQ(SlotAt(97, 640, 64)->neighbour, 2);
  EXPECT_EQ(SlotAt(95, 640, 64)->neighbour, 0);
  for (const float x : {3.f, 96.f, 639.f}) EXPECT_FALSE(SlotAt(x, 640, 64)->neighbour) << x;
}

TEST(SpiderHitTest, ADragReachesFurtherThanATap) {
  const ColumnReach reach{.anchorY = 800, .lastCardY = 700, .hiddenCards = 4, .cardHeight = 87};
  for (const auto& [y, tap, drag] : {std::tuple{867, true, true},
                                     {868, false, true},
                                     {1008, false, false},
                                     {526, true, true},
                                     {226, false, true},
                                     {225, false, false}}) {
    EXPECT_EQ(reach.Contains(y, false), tap) << y;
    EXPECT_EQ(reach.Contains(y, true), drag) << y;
  }
}

TEST(SpiderHitTest, DropAssistHelpsANearMiss) {
  EXPECT_TRUE(PrefersNeighbour({2, 1}, {6, 9}, 5, false));
  // Just the last flag differs from the call above, and it turns the answer round.
  EXPECT_FALSE(PrefersNeighbour({2, 1}, {6, 9}, 5, true));
  EXPECT_FALSE(PrefersNeighbour({6, 1}, {6, 2}, 5, false));
  EXPECT_TRUE(PrefersNeighbour({-1, 2}, {-1, 2}, 5, false));
}

}  // namespace
}  // namespace patience::Spider
