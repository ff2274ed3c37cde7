/*
 * Plays Solitaire from launch to win and checks the record, the stored win count and the piles.
 * The number given to StartSolitaire is the player's earlier wins, and it decides the deal: 0
 * brings the tutorial, 1 an easy deal and 5 one from the win list. Some tests let WinSolitaire
 * play the deal out, while others follow the tutorial's finger step by step or set up a position
 * with Arrange.
 */
#include "engine/services.h"
#include "gameflow/aids/game_hint_area.h"
#include "rewards/wheel/button_spin.h"
#include "shell/screens/ui_mgr.h"
#include "solitaire/tutorial/guide_parser.h"
#include "support/solitaire_test.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SolitaireJourney : public SolitaireTest {
 protected:
  static int Wins() { return Prefs().GetInt("TOTALSOLITAIREWINCOUNT"); }

  static bool FingerShows() { return Scene::Find("GuideFinger") != nullptr; }

  // Taps where the fingertip points and returns only when the finger has gone. Without that last
  // wait, the next call could find the old finger and tap the same place twice.
  void FollowFinger() {
    WaitUntil(FingerShows, "the finger");
    Wait(0.5f);
    // The whole hand stays on the screen, over the stock too.
    const Rect hand = Scene::Find("Hand")->WorldRect();
    // Checks the hand's left and right edges against the screen's width of 640.
    for (const float x : {hand.Min().x, hand.Max().x}) {
      EXPECT_THAT(lab::PointOf(Vec2{x, hand.Center().y}).x,
                  testing::AllOf(testing::Ge(0), testing::Le(640)));
    }
    game().Tap(lab::PointOf(*Scene::Find("Fingertip")));
    WaitUntil([] { return !FingerShows(); }, "the finger to go", 2);
  }
};

TEST_F(SolitaireJourney, ADealOfTheWinListIsWonDrawingThreeWithTheLeftHand) {
  // Both preferences are stored before the deal, which then has a difficulty of 3, the draw count.
  Prefs().SetInt("DRAWTHREECARD", 1);
  Prefs().SetInt("USELEFTHAND", 1);
  StartSolitaire(5);
  ASSERT_THAT(record().GameInfo(), StartsWith("game: "));
  ASSERT_EQ(record().GameDifficulty(), 3);

  ASSERT_TRUE(lab::WinSolitaire(game()));
  EXPECT_EQ(Wins(), 6);
}

TEST_F(SolitaireJourney, AnEasyDealIsWonDrawingOneAndTheAnimationEndsOnce) {
  StartSolitaire(1);
  ASSERT_THAT(record().GameInfo(), StartsWith("easy: "));
  int endings = 0;
  Object listener;
  // Listening starts before the win, so no ending can be missed.
  Halvo::Listen(Halvo::eGameMessage::ProcessBestScoreOver, &listener, [&] { ++endings; });

  ASSERT_TRUE(lab::WinSolitaire(game()));
  EXPECT_EQ(Wins(), 2);
  game().Tap({320, 500});
  // The tap above cuts the animation short. This wait outlasts its natural end, which would show
  // up as a second ending.
  Wait(15);
  if (IsOpen("BestScoreDialog")) game().Tap({320, 500});
  Wait(5);
  EXPECT_EQ(endings, 1);
}

TEST_F(SolitaireJourney, FollowingTheFingerLeadsThroughTheTutorialToAWin) {
  StartSolitaire(0);
  EXPECT_TRUE(GameMgr::S().isInTutorial());
  WaitUntil([] { return Shows("Welcome"); }, "the welcome");

  for (const auto& step : GuideParser::Deals().at(0).steps) {
    SCOPED_TRACE(step->step);
    // A step without a source has nothing to point at, so no finger is awaited.
    if (!step->source.IsValid()) continue;
    if (!step->IsDraw()) {
      // Whichever of the step's cards the player takes, none can go astray.
      const auto board = table().Snapshot();
      const auto from = *step->source.Place();
      // The step's full run may go to its destination and nowhere else. The loop below then shows
      // that a part of it can't move: for 3 cards, it tries 1 and 2.
      EXPECT_THAT(LegalPlaces(board, from, step->cards), ElementsAre(*step->destination.Place()));
      for (int count = 1; count < step->cards; ++count) {
        EXPECT_THAT(LegalPlaces(board, from, count), testing::IsEmpty());
      }
    }
    FollowFinger();
  }

  WaitUntilClosed("TextDialog");
  Tap("AutoFinish");
  WaitUntil([] { return Wins() == 1; }, "the win");

  // The head start stands in the tutorial's bests, so that they flatter nobody, but it was never
  // played: the total time has only the seconds that were.
  const int played = record().PlayedTime() - 3600;
  ASSERT_GT(played, 0);
  for (const auto period :
       {GameStatisticsData::Period::History, GameStatisticsData::Period::Today}) {
    const GameStatisticsData& figures = *record().Statistics(period);
    // With a PlayedTime() of 3725, played is 125, so the total must be 125 while the shortest time
    // is 3725.
    EXPECT_EQ(figures.totalTime(), played);
    EXPECT_EQ(figures.shorestTime(), 3600 + played);
    EXPECT_GT(figures.fewestMoves(), 500);
  }
}

TEST_F(SolitaireJourney, TheLabPlaysTheTutorialThroughItsStepsToTheWin) {
  StartSolitaire(0);
  EXPECT_FALSE(UIMgr::Opened<GameHintArea>(eUIClassName::GameHintPanel)->ShowsDeal())
      << "no empty backing for a deal without a description";
  ASSERT_TRUE(lab::WinSolitaire(game()));
  EXPECT_EQ(Wins(), 1);
}

TEST_F(SolitaireJourney, TheTutorialAllowsOnlyItsStepAndFreesTheTableAtItsEnd) {
  StartSolitaire(0);
  WaitUntil(FingerShows, "the finger");
  const auto before = AllPiles();
  TapCard("9H");
  PressStock();
  // Neither the card nor the stock may respond while the finger asks for something else.
  EXPECT_EQ(AllPiles(), before);

  while (IsOpen("TextDialog")) FollowFinger();
  PressStock();
  EXPECT_EQ(PileText("waste"), "4D");
  TapCard("4D");
  EXPECT_EQ(PileText("foundation3"), "AD 2D 3D 4D");
}

TEST_F(SolitaireJourney, AnIncompleteTutorialGivesWayToAnOrdinaryGame) {
  LaunchWithWins(0);
  // Launching and entering the game are separate calls here so that this deal can replace the
  // tutorial's in between. It parses, but is too incomplete to play.
  ASSERT_TRUE(GuideParser::ParseDeal(R"([{"gid": 1, "steps": "1", "table1": "1011"}])"));
  TapIntoSolitaire();

  EXPECT_FALSE(GameMgr::S().isInTutorial());
  EXPECT_EQ(record().GameInfo(), "easy: 8");
  EXPECT_TRUE(lab::FindButton("Undo"));
  PressStock();
  EXPECT_EQ(record().Moves(), 1);
}

TEST_F(SolitaireJourney, AnOfferGivesWayToTheEndOfALongColumn) {
  StartSolitaire(6);
  // Eighteen cards, so that the column reaches down to where the offer stands.
  Arrange({.columns = {"-3D -4D -5D -6D -7D -8D KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H"},
           .foundations = {"AH"},
           .stock = "-9C"});
  ButtonSpin::spinInGame()->Active();
  Wait(1);
  // The point comes from the node, because the button can't be found while the column covers its
  // place.
  const Vec2 offer = lab::PointOf(ButtonSpin::spinInGame()->node());
  EXPECT_FALSE(lab::FindButton("SpinOffer"));

  game().Tap(offer);
  Wait(1);
  EXPECT_FALSE(IsOpen("InGameSpinDialog"));
  // The tap at the offer's place reached the 2H, which went up to its ace.
  EXPECT_EQ(PileText("foundation0"), "AH 2H");

  // With a short column the offer returns without being activated again.
  Arrange({.columns = {"-3D KS"}, .stock = "-9C"});
  EXPECT_TRUE(lab::FindButton("SpinOffer"));
}

}  // namespace
}  // namespace patience
