/*
 * Plays short scenes on a running solitaire table and checks how cards move, turn over and colour
 * the foundation sparks. A test starts the game, lays out the columns, lets the layout settle and
 * then acts on a card. Time passes through Wait, so positions and angles in mid-flight are
 * compared with a tolerance of a frame or two.
 */
#include "engine/anim/particle_emitter.h"
#include "shell/res_mgr.h"
#include "solitaire/views/flip_action.h"
#include "support/solitaire_test.h"

namespace patience {
namespace {

constexpr float kFrame = 1 / 60.f;

class SolitaireCard : public SolitaireTest {
 protected:
  static Card& Top(Solitaire::Place place) { return *table().Cards(place).back(); }

  /// Counts the turn-overs that `card` plays from now on.
  static std::shared_ptr<int> CountFlips(Card& card) {
    // The handler holds its own share of the counter, so the count stays valid after this function
    // returns.
    auto flips = std::make_shared<int>(0);
    card.eventFlipFinished.Add(&card, [flips](Card&) { ++*flips; });
    return flips;
  }
};

TEST_F(SolitaireCard, TravelsAtTheAnimationSpeedAndEndsAMoveBeforeTheNext) {
  Prefs().SetFloat("ANIMATIONSPEED", 2);
  StartSolitaire();
  Arrange({.columns = {"9H"}});
  Wait(1);
  Card& card = Top(Solitaire::Column(0));
  const Vec2 home = card.node().LocalPosition();

  card.SetPos(home + Vec2(4, 0), true);
  Wait(0.1f);
  // At 20 units a second, 0.1 seconds cover 2 units; the tolerance is two frames of travel, about
  // 0.67.
  EXPECT_NEAR(card.node().LocalPosition().x - home.x, 2, 2 * 20 * kFrame) << "20 units a second";

  card.SetPos(home, true);
  // No time is waited between the two calls, so a value near 4 means that the first move was put
  // at its target and not dropped halfway at 2.
  EXPECT_NEAR(card.node().LocalPosition().x - home.x, 4, 20 * kFrame + 1e-4f)
      << "the move in flight ends first, and the new one may take its first step";
  Wait(0.5f);
  EXPECT_EQ(card.node().LocalPosition(), home);
  EXPECT_FLOAT_EQ(card.flipAnimTime(), 0.1f);
}

TEST_F(SolitaireCard, TurnsOverOnlyFromFaceDownAndAPendingFaceIsShownAtOnce) {
  StartSolitaire();
  Arrange({.columns = {"-9C", "-8D", "7S"}});
  Wait(1);
  Card &turning = Top(Solitaire::Column(0)), &hurried = Top(Solitaire::Column(1)),
       &shown = Top(Solitaire::Column(2));
  const auto turns = CountFlips(turning), hurriedTurns = CountFlips(hurried),
             shownTurns = CountFlips(shown);

  turning.SetFront(true, 0);
  hurried.SetFront(true, 0.5f);
  hurried.SetFront(true, 0);
  shown.SetFront(true, 0);
  // Checked before any waiting: the second call must show the face at once and not leave it to the
  // delay of 0.5 seconds.
  EXPECT_TRUE(hurried.isFront());
  Wait(1);
  EXPECT_EQ(*turns, 1);
  EXPECT_EQ(*hurriedTurns, 0) << "the delayed face is applied without the turn-over";
  EXPECT_EQ(*shownTurns, 0);

  hurried.SetFront(false, 0.5f);
  hurried.SetFront(true, 0);
  // One second outlasts the delay of 0.5, so a face-down change that was still pending would show
  // by now.
  Wait(1);
  EXPECT_TRUE(hurried.isFront()) << "the cancelled change does not come back later";
}

TEST_F(SolitaireCard, AnAceTintsTheSparksOfItsFoundation) {
  StartSolitaire();
  Arrange({.columns = {"AH", "AS", "2H"}});
  const auto sparks = [](int foundation) {
    return table().Anchor(Solitaire::Foundation(foundation)).Child(0).Get<ParticleEmitter>();
  };
  // Copied before the first tap, as the aces change the sprite of their own emitters.
  const Sprite plain = sparks(0)->settings.sprite;

  TapCard("AH");
  TapCard("AS");
  // The ace of hearts lands on foundation 0 but takes material 1, and the ace of spades the
  // reverse, so the material follows the suit and not the place.
  EXPECT_EQ(sparks(0)->settings.sprite, ResMgr::S().GetParticleSuitMaterial(1));
  EXPECT_EQ(sparks(1)->settings.sprite, ResMgr::S().GetParticleSuitMaterial(0));
  EXPECT_EQ(sparks(2)->settings.sprite, plain);

  TapCard("2H");
  EXPECT_EQ(sparks(0)->settings.sprite, ResMgr::S().GetParticleSuitMaterial(1));
}

TEST_F(SolitaireCard, AFlipTurnsToItsAngleAndThenReturnsUnlessToldToStay) {
  StartSolitaire();
  for (const bool restore : {true, false}) {
    Node& turned = table().node().AddChild("Turned");
    auto& flip = turned.Add<FlipAction>();
    flip.SetFlipInfo(1, 90, restore, true);
    Wait(0.5f);
    // Half of a one-second turn to 90 degrees is 45; two frames at that speed allow 3 degrees
    // either way.
    EXPECT_NEAR(turned.rotationY, 45, 2 * 90 * kFrame) << restore;
    Wait(0.7f);
    EXPECT_FLOAT_EQ(turned.rotationY, restore ? 0 : 90) << restore;
    Wait(0.5f);
    EXPECT_FLOAT_EQ(turned.rotationY, restore ? 0 : 90) << "it turns once: " << restore;
    turned.Destroy();
  }
}

}  // namespace
}  // namespace patience
