/*
 * Pins down how deal numbers become boards and how a number is chosen. A seeded generator drives
 * the shuffle, so the same number has to give the same cards on every run and platform. The tests
 * compare fixed outputs, count the cards of each deal shape, and replace the random draw for
 * beginners with a predictable one.
 */
#include "spider/rules/deal/deal.h"

#include <gmock/gmock.h>

#include <climits>

#include "spider/rules/deal/deal_number.h"
#include "spider/rules/deal/subtractive_random.h"
#include "spider/rules/notation.h"

namespace patience::Spider {
namespace {

TEST(SpiderRandom, KeepsItsSequence) {
  SubtractiveRandom random(23181);
  for (const int value : {144850968, 1190349573, 18532677}) EXPECT_EQ(random.Next(), value);
  EXPECT_EQ(SubtractiveRandom(2000000000).Next(), 224431583);
  // The sign of a seed does not matter. INT_MIN has no positive counterpart in an int and shares
  // the sequence of INT_MAX.
  EXPECT_EQ(SubtractiveRandom(-23181).Next(), 144850968);
  EXPECT_EQ(SubtractiveRandom(INT_MIN).Next(), SubtractiveRandom(INT_MAX).Next());
}

TEST(SpiderDeal, SecondGameIsAlwaysTheSame) {
  const Board board = MakeDeal(kSecondGameDeal, 1);
  ASSERT_EQ(board.stock.size(), 6u);
  EXPECT_EQ(board.stock[5], Cards("#QS #3S #9S #AS #4S #5S #8S #9S #JS #9S"));
  EXPECT_EQ(board.stock[4], Cards("#7S #8S #4S #10S #6S #2S #6S #6S #KS #JS"));
  // Four columns of five and six of four make 44 cards, and the six rows of ten bring them to 104.
  // The count of six includes the row that opens the game.
  for (int i = 0; i < StackCount; ++i) EXPECT_EQ(CountOf(board.columns[i]), i < 4 ? 5 : 4);
}

TEST(SpiderDeal, EveryShapeHoldsEightWholeRuns) {
  const std::vector<int> runsBySuit[] = {{8, 0, 0, 0}, {4, 4, 0, 0}, {3, 3, 2, 0}, {2, 2, 2, 2}};
  for (int suits = 1; suits <= 4; ++suits) {
    for (const DealShape shape : {DealShape{}, OlderFlowShape(-1, suits), OlderFlowShape(0, suits),
                                  OlderFlowShape(1, suits), OlderFlowShape(2, suits)}) {
      const Board board = MakeDeal(7, suits, shape);
      std::vector<std::vector<int>> copies(kRunLength, std::vector<int>(kSuitCount));
      // Counts the copies by rank and suit. With three suits each rank must come to 3, 3, 2 and 0,
      // finished runs included.
      for (const Card& card : board.AllCards()) ++copies[card.Rank()][static_cast<int>(card.suit)];
      EXPECT_THAT(copies, testing::Each(runsBySuit[suits - 1]));
      EXPECT_EQ(std::ssize(board.stock), shape.stockRows + 1);
      EXPECT_EQ(board.RunsToFinish(), kRunCount - shape.finishedRuns);
    }
  }
  EXPECT_EQ(OlderFlowShape(0, 2), (DealShape{5, 1}));
  EXPECT_EQ(OlderFlowShape(1, 1), (DealShape{3, 3}));
}

TEST(SpiderDealNumber, BeginnersGetAnEasyDealOtherThanTheLast) {
  const auto choose = [](DealRequest request, std::vector<int> list) {
    return BeginnerDealNumber(request, list,
                              [draws = 0](int size) mutable { return draws++ % size; });
  };
  EXPECT_EQ(choose({.totalWins = 1, .suits = 4}, {11}), kSecondGameDeal);
  EXPECT_EQ(choose({.totalWins = 5}, {11, 22}), 11);
  // With 11 played last, both elevens are passed over for 22. If the list has nothing else, as in
  // the next check, 11 comes again.
  EXPECT_EQ(choose({.lastNumber = 11}, {11, 11, 22}), 22);
  EXPECT_EQ(choose({.lastNumber = 11}, {11, 11}), 11);
  // Five wins still get a deal from the list, six no longer do.
  EXPECT_FALSE(choose({.totalWins = 6}, {11}));
  EXPECT_FALSE(choose({.suits = 2}, {11}));
  EXPECT_FALSE(choose({}, {}));
}

TEST(SpiderDealNumber, ComesFromTheDateOrTheClock) {
  EXPECT_EQ(ChallengeDealNumber("2025-1-12"), 2025112);
  // The parts are joined without padding, so 1-12 and 11-2 both give 112 after the year.
  EXPECT_EQ(ChallengeDealNumber("2025-11-2"), 2025112);
  EXPECT_FALSE(ChallengeDealNumber(""));
  // The final 10 is one microsecond in steps of 100 nanoseconds, and the cast keeps the low 32
  // bits.
  EXPECT_EQ(ClockDealNumber(std::chrono::microseconds(1)), static_cast<int>(621355968000000010));
}

}  // namespace
}  // namespace patience::Spider
