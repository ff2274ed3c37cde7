/*
 * Follows a deal from its line of text to the board, and the choice of that line. Chance comes in
 * as a Roll, which gets a count and returns an index below it, so the tests fix each draw: 0 takes
 * the first choice, count - 1 the last.
 */
#include "solitaire/rules/deal.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numeric>

namespace patience::Solitaire {
namespace {

using testing::ElementsAre;

// Card n lies at index n - 1, so a card's number tells when it was dealt.
Deal InOrder() {
  Deal deal(kDeckSize);
  std::iota(deal.begin(), deal.end(), 1);
  return deal;
}

std::string Line(const Deal& deal, std::string_view tail = "") {
  return fmt::format("[{}{}]", fmt::join(deal, ","), tail);
}

TEST(SolitaireDeal, ALineMustStartWithAWholeDeck) {
  EXPECT_EQ(ParseDeal(Line(InOrder())), InOrder());
  EXPECT_EQ(ParseDeal(Line(InOrder(), ", 117") + "\r"), InOrder());

  Deal doubled = InOrder();
  // Still 52 numbers, but 1 comes twice and 8 is missing.
  doubled[7] = 1;
  for (const std::string& bad :
       std::vector<std::string>{"", "{}", "[1,2", "[1,2,3]", Line(doubled)}) {
    EXPECT_EQ(ParseDeal(bad), std::nullopt) << bad;
  }
}

TEST(SolitaireDeal, FillsTheColumnsFromTheLeftAndLeavesTheLastCardOnTheStock) {
  const Board board = LayOut(InOrder());
  EXPECT_THAT(board.columns[0].Cards(), ElementsAre(Face(1)));
  // Columns 0 and 1 take cards 1 to 3, so column 2 starts at 4. The seven columns use 28 cards and
  // leave 24.
  EXPECT_THAT(board.columns[2].Cards(), ElementsAre(Face(4), Face(5), Face(6)));
  EXPECT_EQ(board.columns[6].FaceDown(), 6);
  EXPECT_EQ(board.stock.FaceDown(), 24);
  EXPECT_EQ(board.stock.Top(), Face(4, kKing));
}

TEST(SolitaireDeal, AShuffleDrawsFromTheCardsThatAreLeft) {
  EXPECT_THAT(Shuffle([](int) { return 0; }), InOrder());
  Deal reversed = InOrder();
  std::ranges::reverse(reversed);
  EXPECT_THAT(Shuffle([](int count) { return count - 1; }), reversed);
}

TEST(SolitaireDeal, BucketsStopCountingAtTheFirstHardLine) {
  using Lines = std::vector<std::string>;
  // A bucket holds the position of its band's last line, or 0 for an empty band; the final one
  // holds the number of lines. The unreadable line adds to positions but fills no band.
  EXPECT_THAT(CountBuckets(Lines{"[100]", "[110]", "[120]", "[130]", "[90]"}),
              ElementsAre(1, 2, 3, 5));
  EXPECT_THAT(CountBuckets(Lines{"[1,105]", "oops", "[1,116]", "[1,125]"}),
              ElementsAre(1, 0, 4, 4));
}

TEST(SolitaireDeal, TheFirstGameIsFixedAndLaterEasyOnesAreDrawn) {
  const Roll last = [](int count) { return count - 1; };
  EXPECT_EQ(PickEasyLine(0, 100, last), 8);
  EXPECT_EQ(PickEasyLine(1, 100, last), 99);
}

TEST(SolitaireDeal, TheDifficultyTablePicksABucketOrAShuffle) {
  // Rows of five: a bound on the wins, then four percentages. 19 wins use the first row and 20 the
  // second; a bound of 0 has no limit. The second row adds up to 95, so a roll of 95 means a
  // shuffle.
  const std::vector table{20, 60, 40, 0, 0, 50, 30, 30, 20, 15, 0, 0, 0, 0, 100};
  const struct {
    int wins;
    int percent;
    std::optional<int> line;
  } cases[] = {{19, 59, 9},  {19, 60, 19}, {20, 60, std::nullopt},  // an empty bucket
               {30, 94, 39}, {50, 0, 39},  {30, 95, std::nullopt}};
  for (const auto& [wins, percent, line] : cases) {
    const Roll roll = [rolled = percent](int count) { return count == 100 ? rolled : count - 1; };
    EXPECT_EQ(PickWinLine(wins, table, {10, 20, 0, 40}, roll), line) << wins << " " << percent;
  }
  // Five wins are past the first row, and the two numbers after it make no whole row.
  const std::vector noRow{5, 100, 0, 0, 0, 0, 100};
  EXPECT_EQ(PickWinLine(5, noRow, {1, 1, 1, 1}, [](int) { return 0; }), std::nullopt);
}

}  // namespace
}  // namespace patience::Solitaire
