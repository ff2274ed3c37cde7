/*
 * Checks how moves are found and ranked for taps, hints and automatic play. Boards are written as
 * text, and columns left unnamed are empty unless a filler is given, which matters because an
 * empty column is itself a destination. A tap also fills a list of alternatives that the caller
 * keeps and hands back with the next tap. The expected orders are therefore part of the behaviour
 * and not incidental.
 */
#include "spider/rules/moves/move_search.h"

#include <gmock/gmock.h>

#include "spider/rules/moves/hints.h"
#include "spider/rules/notation.h"

namespace patience::Spider {
namespace {

using testing::ElementsAre;

TEST(SpiderSearch, CodesOnlyTheTopOfARunAndSkipsEmptyColumns) {
  // The five of hearts is left out as it lies inside a run, and the six of diamonds is covered.
  // The last digit of a code is the target column, and the thousand marks the same suit: 0 is the
  // seven of clubs and 1101 the seven of hearts.
  EXPECT_THAT(GetAutoMatchStacks(Tableau("7C | 7H | #AS 6H 5H | #AS 6D KD")),
              ElementsAre(Match{{2, 1}, {0, 1101}}));
}

TEST(SpiderSearch, LostOnlyWithoutMoveStockOrEmptyColumn) {
  // The seven of hearts would take the six, but the two covers it. The kings fill the other
  // columns, so none is empty.
  EXPECT_TRUE(IsLost({Tableau("7S 6S | 7H 2H", "KS")}));
  EXPECT_FALSE(IsLost({Tableau("7S 6S | 8H", "KS")}));
  EXPECT_FALSE(IsLost({Tableau("7S 6S |", "KS")}));
  EXPECT_FALSE(IsLost({Tableau("7S 6S", "KS"), {Cards("#2S")}}));
}

TEST(SpiderTap, ChoosesItsDestination) {
  const struct {
    const char* why;
    const char* columns;
    int position;
    std::optional<Move> move;
  } cases[] = {
      {"same suit first", "6H | 7C | 7H | 7D", 0, Move{{0, 0}, 2}},
      {"longest of the same suit", "6H | 7H | 9H-7H | 9H-7H", 0, Move{{0, 0}, 2}},
      {"shortest of other suits", "6H | 8C 7C | 7S | 7D", 0, Move{{0, 0}, 2}},
      {"a card before an empty column", "6H | | 7C", 0, Move{{0, 0}, 2}},
      {"the first empty column", "#2S 6H | KS | |", 1, Move{{0, 1}, 2}},
      {"the whole run when only its top fits", "6H-4H | 7C |", 2, Move{{0, 0}, 1}},
      {"part of a run when that fits", "6H-4H | 7H | 5C", 2, Move{{0, 2}, 2}},
      {"nowhere", "6H | 9C", 0, std::nullopt},
      {"a covered card", "6H 2S | 7H |", 0, std::nullopt},
  };
  for (const auto& [why, columns, position, move] : cases) {
    std::vector<int> remembered;
    // Aces fill the unnamed columns; left empty, they would offer a destination even where the
    // case expects none.
    EXPECT_EQ(ChooseTapMove(Tableau(columns, "AD"), {{0, position}, 0}, remembered), move) << why;
  }
}

TEST(SpiderTap, BesideTheColumnsTakesTheRememberedAlternativesByTier) {
  const Columns columns = Tableau("6H | 7C | 7H | 8H 7H | 2S");
  std::vector<int> remembered;
  EXPECT_EQ(ChooseTapMove(columns, {{0, 0}, 0}, remembered)->to, 3);
  // Without a tapped column, the choice comes from what the call before remembered: after the
  // longer run in column 3, the other seven of hearts in column 2. The calls depend on their
  // order.
  EXPECT_EQ(ChooseTapMove(columns, {{0, 0}}, remembered)->to, 2);
  EXPECT_FALSE(ChooseTapMove(columns, {{4, 0}}, remembered)) << "the two does not fit on the seven";
  EXPECT_TRUE(remembered.empty());
}

TEST(SpiderTap, FallbackPutsTheLongestRunFirst) {
  EXPECT_THAT(
      GetClickCardMatchStacks(Tableau("7H 6H | | 7H | 8C 7C | 9H-7H | 7S", "AD"), {0, 1}).codes,
      ElementsAre(1104, 1, 1002, 103, 5));
}

TEST(SpiderHints, ComeInOrderOfMerit) {
  const Columns columns = Tableau(
      "KD 2C | #9S 4D | KH 7H | #2S 9C | #AS 3H KS-2S | 10C | 8H AH 8H | 5S | AD 3H | 4S-AS");
  // The run-completing Ace, then moves within a suit, then the rest; uncovering comes first in
  // each.
  const auto hints = GetHintCards(columns);
  // Stops here if hints are missing, since the lines below read the first one and step past it.
  ASSERT_GE(hints.size(), 5u);
  EXPECT_EQ(hints[0], (Move{{9, 3}, 4}));
  EXPECT_THAT(std::vector(hints.begin() + 1, hints.end()),
              ElementsAre(Move{{3, 1}, 5}, Move{{9, 0}, 7}, Move{{2, 1}, 6}, Move{{1, 1}, 7},
                          Move{{0, 1}, 8}, Move{{6, 2}, 3}, Move{{8, 1}, 1}));
}

TEST(SpiderHints, LeaveOutAMoveBetweenEqualCards) {
  // The six already lies on a seven of another suit, so a second such seven gains nothing; a seven
  // of its own suit does.
  EXPECT_THAT(GetHintCards(Tableau("7S 6H | 7C")), ElementsAre());
  EXPECT_THAT(GetHintCards(Tableau("7S 6H | 7H")), ElementsAre(Move{{0, 1}, 1}));
}

TEST(SpiderAutoplay, TakesTheFirstSameSuitMoveElseTheFirst) {
  // The two could go onto the three in an earlier column, but nine to ten stays within clubs and
  // goes first. Of the two tens, the nearer column is taken.
  EXPECT_EQ(ChooseAutoMove(Tableau("2S | 3H | 9C | 10C | 10C")), (Move{{2, 0}, 3}));
  EXPECT_EQ(ChooseAutoMove(Tableau("2S | 3H | 9C | 10D")), (Move{{0, 0}, 1}));
  // The other columns are empty here, and moving a card there does not count as an automatic move.
  EXPECT_FALSE(ChooseAutoMove(Tableau("2S | 9C")));
}

}  // namespace
}  // namespace patience::Spider
