/*
 * Writes small boards as text and compares what the rules answer: the places a card may go, the
 * hints, the stock's next move, whether a game is stuck or can finish by itself, and the wand's
 * choice. Lists are compared in order, since a tap takes the first legal place and hints are shown
 * in sequence.
 */
#include "solitaire/rules/moves.h"

#include <gmock/gmock.h>

#include "boards.h"
#include "solitaire/rules/wand.h"

namespace patience::Solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SolitaireMoves, LegalPlacesComeInTheOrderThatATapTriesThem) {
  const Board board = BoardOf({.columns = {"-2C 6H", "7D", "7S", "", "-9H KD QS", "7C", ""},
                               .foundations = {"", "5H", "AC", ""},
                               .waste = "AS"});

  // The last argument is how many cards are lifted. Foundations come before columns, and both run
  // from left to right: 6H fits on 5H, then on either black seven.
  EXPECT_THAT(LegalPlaces(board, Column(0), 1), ElementsAre(Foundation(1), Column(2), Column(5)));
  EXPECT_THAT(LegalPlaces(board, kWaste, 1), ElementsAre(Foundation(0), Foundation(3)));
  // Two cards lift the King with its Queen, which may fill either empty column.
  EXPECT_THAT(LegalPlaces(board, Column(4), 2), ElementsAre(Column(3), Column(6)));
  EXPECT_THAT(LegalPlaces(board, Column(4), 1), IsEmpty()) << "only a King fills a column";
  EXPECT_THAT(LegalPlaces(board, Column(0), 2), IsEmpty()) << "face down";
  EXPECT_THAT(LegalPlaces(board, Foundation(2), 1), IsEmpty()) << "an Ace keeps its foundation";
}

TEST(SolitaireMoves, ARunNeverGoesToAFoundationButAFoundationCardMayComeBack) {
  const Board board = BoardOf({.columns = {"6H 5S", "6C"}, .foundations = {"5H"}});
  // 6H would fit on 5H by itself, but not with 5S on top of it.
  EXPECT_THAT(LegalPlaces(board, Column(0), 2), IsEmpty());
  EXPECT_THAT(LegalPlaces(board, Foundation(0), 1), ElementsAre(Column(1)));
  EXPECT_THAT(FindMoves(board), IsEmpty()) << "hints never take a card off a foundation";
}

TEST(SolitaireMoves, HintsAreRankedAndNameEveryColumnButOneFoundation) {
  const Board board = BoardOf(
      {.columns = {"-4D 9H 8S", "TC", "TS", "3H", "-5D AD"}, .foundations = {"AS"}, .waste = "2S"});
  // AD fits three empty foundations and is named for the first, while the run from 9H is named for
  // both black tens.
  EXPECT_THAT(FindMoves(board),
              ElementsAre(Move{Column(4), Foundation(1)}, Move{kWaste, Foundation(0)},
                          Move{Column(0), Column(1), 2}, Move{Column(0), Column(2), 2},
                          Move{kWaste, Column(3)}));
}

TEST(SolitaireMoves, HintsSkipMovesThatUncoverNothing) {
  const Board board = BoardOf({.columns = {"KS QH", "KC", "-2D KH", "", "5S", "5C", "5H"}});
  // QH could go to KC, but that would uncover only a face-up King. Moving KH turns up 2D.
  EXPECT_THAT(FindMoves(board), ElementsAre(Move{Column(2), Column(3)}));
}

TEST(SolitaireMoves, ThePressDrawsWhatIsLeftThenTurnsTheWasteBack) {
  // With two cards left, a draw of three takes two.
  EXPECT_EQ(StockMove(BoardOf({.stock = "-2S -3S"}), 3), (Move{kStock, kWaste, 2}));
  EXPECT_EQ(StockMove(BoardOf({.waste = "2S 3S 4S 5S"}), 1), (Move{kWaste, kStock, 4}));
  EXPECT_EQ(StockMove(Board{}, 1), std::nullopt);
}

TEST(SolitaireMoves, StuckOnlyOnceEveryUndealtCardWasTurnedInVain) {
  const Board barren = BoardOf({.columns = {"9S"}, .waste = "2S 3S 4S"});
  // The number counts cards turned without a move. The waste holds three undealt cards, so two are
  // not enough; with 8H among them, 9S can still take a card.
  EXPECT_FALSE(IsStuck(barren, 2));
  EXPECT_TRUE(IsStuck(barren, 3));
  EXPECT_FALSE(IsStuck(BoardOf({.columns = {"9S"}, .waste = "2S 3S 8H"}), 3));
}

TEST(SolitaireMoves, AutoFinishNeedsOpenColumnsAndDrawingThreeAnEmptyStock) {
  const Board twoLeft = BoardOf({.columns = {"9S"}, .stock = "-2S", .waste = "3S"});
  EXPECT_TRUE(CanAutoFinish(twoLeft, 1));
  // One card at a time brings up every card of stock and waste, which a draw of three does not
  // promise.
  EXPECT_FALSE(CanAutoFinish(twoLeft, 3));
  EXPECT_TRUE(CanAutoFinish(BoardOf({.columns = {"9S"}, .waste = "3S"}), 3));
  EXPECT_FALSE(CanAutoFinish(BoardOf({.columns = {"-2S 9S"}}), 1));
}

TEST(SolitaireWand, ChoosesAMissingAceThenTheLowestHiddenCard) {
  // These foundations wait for 4S, 6H, 3C and 8D.
  const std::vector<std::string> started{"3S", "5H", "2C", "7D"};
  const struct {
    BoardText board;
    const char* card;
    int foundation;
  } cases[] = {
      {{.foundations = {"AS"}}, "AH", 1},
      {{.foundations = {"AH", "", "AS"}}, "AC", 1},
      {{.columns = {"4S", "-3C -6H 8D"}, .foundations = started}, "3C", 2},
      {{.columns = {"4S", "-6H 3C"}, .foundations = started}, "4S", 0},
      {{.foundations = started, .stock = "-3C"}, "3C", 2},
      {{.foundations = {"KS", "QH", "KC", "KD"}}, "KH", 1},
  };
  for (const auto& [board, card, foundation] : cases) {
    EXPECT_EQ(ChooseWandCard(BoardOf(board)), (WandChoice{FaceOf(card), foundation})) << card;
  }
  EXPECT_EQ(ChooseWandCard(BoardOf({.foundations = {"KS", "KH", "KC", "KD"}})), std::nullopt);
}

TEST(SolitaireWand, PullsTheWastesSecondCardAndThoseBelowTheFan) {
  const Board board = BoardOf({.waste = "2S 3S 4S 5S 6S"});
  std::vector<bool> pullable;
  for (const Face face : board.waste.Cards()) pullable.push_back(CanPull(board, face));
  // From the bottom: 2S and 3S lie below the three fanned cards, 5S is second from the top. 4S and
  // the top card 6S cannot be pulled.
  EXPECT_THAT(pullable, ElementsAre(true, true, false, true, false));
}

}  // namespace
}  // namespace patience::Solitaire
