#include "journeys/spider_fixture.h"
#include "lab/look.h"
#include "support/solitaire_test.h"

namespace patience {
namespace {

using testing::IsEmpty;

// Five face-down cards, 24 that cannot be lifted and a run of twelve: longer than a screen of
// ordinary shape has room for at full spacing.
constexpr std::string_view kLongColumn =
    "#5S #6S #7S #8S #9S KH QS JH 10S 9H 8S 7H 6S 5H 4S 3H 2S KC QH JC 10H 9C 8H 7C 6H 5C 4H 3C "
    "2H KD-2D | AD | AS | AH | AC | 7H-AH";

class SpiderShapes : public Spider::SpiderTest, public testing::WithParamInterface<const char*> {
 protected:
  SpiderShapes() { Install("modern", "{}", {"--size", GetParam()}); }

  void WinADeal() {
    LaunchToTable();
    EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
    lab::WinSpider(game());
  }
};

TEST_P(SpiderShapes, ShowEveryPlayableCardOfALongColumnSqueezedOrSpread) {
  Resume(kLongColumn);
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  TapCard(0, 10);  // one that cannot be lifted spreads the column
  Settle();
  ASSERT_TRUE(table().GetStack(0).fixedHeight);
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
}

TEST_P(SpiderShapes, ADealIsWonThroughThePointer) { WinADeal(); }

INSTANTIATE_TEST_SUITE_P(Screens, SpiderShapes,
                         testing::Values("640x1066", "800x1066", "1066x1066", "1280x720",
                                         "2000x600", "4000x300", "500x1500"));

// On a tall, narrow screen the cards are narrow in pixels: a run dragged to the next column moves
// only a few of them.
using TallSpiderShapes = SpiderShapes;

TEST_P(TallSpiderShapes, ShowEveryPlayableCardOfALongColumnAtFullSpacing) {
  Resume(kLongColumn);
  EXPECT_FALSE(table().GetStack(0).IsOverHeight());
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
}

TEST_P(TallSpiderShapes, ADealIsWonThroughThePointer) { WinADeal(); }

INSTANTIATE_TEST_SUITE_P(Screens, TallSpiderShapes,
                         testing::Values("400x2000", "320x1800", "300x3000", "100x8192"));

class SolitaireShapes : public SolitaireTest, public testing::WithParamInterface<const char*> {
 protected:
  SolitaireShapes() { Install("classic", "{}", {"--size", GetParam()}); }
};

TEST_P(SolitaireShapes, ShowEveryPlayableCardOfTheLongestColumn) {
  StartSolitaire();
  Arrange({.columns = {"-3D -4D -5D -6D -7D -8D KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H",
                       "-2C -3C -4C -5C -6C KC QD JC TD 9C 8D 7C 6D 5C 4D 3C 2D"},
           .foundations = {"AH", "AC", "AD"},
           .stock = "-9C 2S"});
  Wait(1);
  EXPECT_EQ(
      std::ranges::count_if(lab::SolitairePiles().at("column0").cards, &lab::SeenCard::playable),
      12);
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
}

TEST_P(SolitaireShapes, ADealIsWonThroughThePointer) {
  StartSolitaire();
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  ASSERT_TRUE(lab::WinSolitaire(game()));
}

INSTANTIATE_TEST_SUITE_P(Screens, SolitaireShapes,
                         testing::Values("640x1066", "1066x1066", "1280x720", "4000x300",
                                         "300x3000"));

}  // namespace
}  // namespace patience
