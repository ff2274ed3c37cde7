#include "engine/scene/scene.h"
#include "framework/messages.h"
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

// What floats over the table beside the bar: the offers, the deal and the count. A long column in
// their lanes ends above them, and they stay within reach.
struct FloatingCase {
  const char* size;
  std::string columns;
  std::vector<int> longColumns;  // each ending in a 2 that a tap moves
};

std::vector<FloatingCase> FloatingCases() {
  // None of them can be lifted, and with the runs beside them no card is there more than twice.
  const std::string closed = "4H 9C 2D 7H JC 5D 10H 3C 8D 6H QC ";
  const std::string otherClosed = "4C 9H 2H 7C JH 5C 10C 3H 8H 6C QH ";
  return {
      {"1280x720",
       "#5S #6S #7S #8S #9S KS-2S | 3H | | | 7C 6C 5C | | | | 3D | #5H #6H #7H #8H #9H KD-2D",
       {0, 9}},
      {"800x1066",
       "#5S #6S #7S #8S #9S 4H 9C 2D 7H KS-2S | 3H | | | QC-5C | | | | 3D | "
       "#5H #6H #7H #8H #9H 4C 9D 2H 7C KD-2D",
       {0, 9}},
      {"640x1066",
       "#5S #6S #7S #8S #9S " + closed + "KS-2S | #5H #6H #7H #8H #9H " + otherClosed +
           "KD-2D | | | 3H | 3S | | | | QC-6C",
       {0, 1}},
  };
}

void PrintTo(const FloatingCase& shape, std::ostream* out) { *out << shape.size; }

class SpiderFloats : public Spider::SpiderTest {
 protected:
  void InstallWithAds(const char* size, const char* ads = "rewarded") {
    Install("modern", fmt::format(R"({{"ads": "{}"}})", ads), {"--size", size});
    lab::StoreSeasonedPlayer();
  }
  static bool Offered(std::string_view button) { return lab::FindButton(button).has_value(); }
};

class SpiderOffers : public SpiderFloats, public testing::WithParamInterface<FloatingCase> {
 protected:
  SpiderOffers() { InstallWithAds(GetParam().size, "all"); }
};

TEST_P(SpiderOffers, ATapOnACardBesideTheOffersPlaysItAndTheOffersStayWithinReach) {
  Resume(GetParam().columns);
  ASSERT_TRUE(game().WaitUntil([] { return Offered("VideoOffer") && Offered("FlipOffer"); }));
  Settle();
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  for (const int column : GetParam().longColumns) {
    SCOPED_TRACE(testing::Message() << "column " << column);
    const int count = table().GetStack(column).Count();
    TapCard(column, count - 1);
    Settle();
    EXPECT_EQ(table().GetStack(column).Count(), count - 1);
    EXPECT_FALSE(lab::IsOpen("ADBreakPanel"));
    EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  }
  EXPECT_TRUE(Offered("VideoOffer"));
  EXPECT_TRUE(Offered("FlipOffer"));
  ExpectTidy();
}

INSTANTIATE_TEST_SUITE_P(Screens, SpiderOffers, testing::ValuesIn(FloatingCases()),
                         [](const auto& info) { return std::string(info.param.size); });

// The no-more-moves sheet stands over the middle columns while it shows: a long column there closes
// up above it, and spreads out again once the sheet has gone.
using SpiderSheet = SpiderFloats;

TEST_F(SpiderSheet, AMiddleColumnEndsAboveTheNoMoreMovesSheetWhileItShows) {
  Install("modern", "{}", {"--size", "640x1066"});
  Resume(
      "QD KH | QC KD | KC | KS | #5S #6S #7S #8S #9S 4H 9C 2D 7H JC 5D 10H 3C 8D 6H QC KS-2S "
      "| KH | KD | KC | 2H | 2D");
  const auto lastCardY = [this] { return table().GetStack(4).GetLastCard()->OriginalPosition().y; };
  const float spread = lastCardY();
  Tap("Hint");
  ASSERT_TRUE(game().WaitUntil([] { return lab::FindButton("Restart").has_value(); }));
  Settle();
  EXPECT_GT(lastCardY(), spread);
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  ExpectTidy();

  TapCard(0, 1);  // a tap on a card puts the sheet away
  Settle();
  ASSERT_FALSE(lab::FindButton("Restart"));
  EXPECT_FLOAT_EQ(lastCardY(), spread);
  ExpectTidy();
}

// The challenge's date slides in over the middle columns when a challenge deal starts or comes
// back: a long column there is not hidden behind it.
TEST_F(SpiderFloats, TheChallengeDateHidesNoPlayableCard) {
  InstallWithAds("1280x720");
  Resume("3H | | | 7C 6C 5C | #5S #6S #7S #8S #9S KS-2S | #5H #6H #7H #8H #9H KD-2D | | | | 3D");
  Settle();
  const auto lastCardY = [this] { return table().GetStack(4).GetLastCard()->OriginalPosition().y; };
  const float spread = lastCardY();
  Halvo::Send(Halvo::eGameMessage::ShowChallengeDate);
  ASSERT_TRUE(game().WaitUntil([] { return lab::IsOpen("DailyChallengeDateDialog"); }));
  Wait(1);
  EXPECT_THAT(lab::PlayableCardsOutOfSight(), IsEmpty());
  EXPECT_GT(lastCardY(), spread);

  ASSERT_TRUE(game().WaitUntil([] { return !lab::IsOpen("DailyChallengeDateDialog"); }, 10));
  Wait(1);
  EXPECT_FLOAT_EQ(lastCardY(), spread);
  ExpectTidy();
}

// The gift box crosses the table behind the cards: a tap where it passes behind a card plays the
// card, and where it shows it can still be caught.
class SpiderFlyBox : public SpiderFloats, public testing::WithParamInterface<const char*> {
 protected:
  SpiderFlyBox() {
    InstallWithAds(GetParam());
    Prefs().SetInt("TOTALWINCOUNT", 4);  // the level at which every deal arms the box
  }
  static Rect BoxOnScreen() {
    const Node* box = Scene::Find("FlyBox");
    if (!box || !box->IsActive()) return {};
    const Rect world = box->WorldRect();
    const Vec2 a = lab::PointOf(world.Min()), b = lab::PointOf(world.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
  }
  /// A playable card of the first column whose point the box passes over.
  static std::optional<int> CardBehindTheBox() {
    const auto cards = lab::SpiderPiles().at("column0").cards;
    for (int i = 0; i < std::ssize(cards); ++i) {
      if (cards[i].playable && BoxOnScreen().Contains(cards[i].at)) return i;
    }
    return std::nullopt;
  }
};

TEST_P(SpiderFlyBox, FliesBehindTheCardsAndIsCaughtBetweenThem) {
  Resume("#5S #6S #7S #8S #9S 4H 9C 2D 7H JC 5D 10H 3C 8D 6H QC KS-2S | | | | | | | | | QC-2C");
  ASSERT_TRUE(game().WaitUntil([] { return CardBehindTheBox().has_value(); }, 40));
  const int position = *CardBehindTheBox();
  TapCard(0, position);
  Settle();
  EXPECT_EQ(table().GetStack(0).Count(), position);
  EXPECT_FALSE(lab::IsOpen("FlyBoxRewardDialog"));

  ASSERT_TRUE(game().WaitUntil([] { return Offered("FlyBox"); }, 40));
  game().Tap(lab::FindButton("FlyBox")->at);
  EXPECT_TRUE(game().WaitUntil([] { return lab::IsOpen("FlyBoxRewardDialog"); }, 2));
}

INSTANTIATE_TEST_SUITE_P(Screens, SpiderFlyBox, testing::Values("640x1066", "1280x720"));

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

// Over Solitaire's table too the gift box flies behind the cards, and is caught where it shows.
class SolitaireFlyBox : public SolitaireTest, public testing::WithParamInterface<const char*> {
 protected:
  SolitaireFlyBox() { Install("classic", R"({"ads": "rewarded"})", {"--size", GetParam()}); }
};

TEST_P(SolitaireFlyBox, IsCaughtOverTheTable) {
  lab::StoreSeasonedPlayer();
  Prefs().SetInt("TOTALWINCOUNT", 4);  // the level at which every deal arms the box
  Prefs().SetInt("TOTALSOLITAIREWINCOUNT", 1);
  Prefs().SetString("ADGUIDELIST", "3");
  Prefs().SetInt("IsShowedBoxToSpinAnimation", 1);
  lab::LaunchQuietly(game());
  TapIntoSolitaire();
  ASSERT_TRUE(game().WaitUntil([] { return lab::FindButton("FlyBox").has_value(); }, 40));
  game().Tap(lab::FindButton("FlyBox")->at);
  EXPECT_TRUE(game().WaitUntil([] { return lab::IsOpen("FlyBoxRewardDialog"); }, 2));
}

INSTANTIATE_TEST_SUITE_P(Screens, SolitaireFlyBox, testing::Values("640x1066", "1280x720"));

}  // namespace
}  // namespace patience
