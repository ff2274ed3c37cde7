/*
 * Checks how the guide offers its numbered steps, where it moves the stored step, and what it does
 * to the button it points at. The stored step in the player's data is the shared state: a test
 * writes it, lets the guide act and reads it back. Numbers above 100 belong to a second
 * enumeration with an entry point of its own. All tests start at home in the classic flow with ads
 * turned off.
 */
#include "engine/ui/button.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/flow_test.h"
#include "gameflow/guide/guide_mgr.h"
#include "rewards/shop/shop_item.h"
#include "shell/screens/ui_mgr.h"

namespace patience {
namespace {

class GuideTest : public FlowTest {
 protected:
  GuideTest() { Arrive("classic", R"({"ads": "none"})"); }

  static Button& Play() { return BottomPanel::Find()->playButton(); }

  /// Stores a step and offers it.
  static bool OfferStep(int step, Button* target) {
    // Stored before the offer, so that the value read afterwards is what the guide made of this
    // step and not a leftover of the previous one.
    Player().set_guideStep(step);
    auto& guide = GuideMgr::S();
    return step > 100 ? guide.ProcessNewGuideStep(ConstData::eNewGuideStepVersion(step), target,
                                                  true, 180, 0.5f, true, 0, 0, true)
                      : guide.ProcessGuideStep(ConstData::eGuideStep(step), target, true, 180, 0.5f,
                                               true, 0, 0, true);
  }
};

// Some steps need coins: step 2 is shown with 20 but gives way to 101 with 19, and step 107 is
// shown with 10 but waits with 9. Owning the animation makes a step about it pointless, so 5 moves
// to 9 and 107 to 106.
TEST_F(GuideTest, AStepThatCannotBeTakenWaitsOrGivesWay) {
  const struct {
    int step, coins;
    bool ownsAnimation, shows;
    int stored;
  } cases[] = {
      {2, 19, false, false, 101},   {2, 20, false, true, 2},      {5, 0, true, false, 9},
      {5, 9, false, false, 5},      {6, 0, true, false, 7},       {6, 9, false, false, 5},
      {9, 0, false, false, 9},      {14, 99, false, false, 14},   {102, 0, false, false, 102},
      {107, 99, true, false, 106},  {107, 9, false, false, 107},  {107, 10, false, true, 107},
      {108, 99, true, false, 106},  {108, 9, false, false, 107},  {111, 99, false, false, 112},
      {112, 19, false, false, 112}, {113, 19, false, false, 112}, {115, 99, false, false, 115}};
  for (const auto& [step, coins, ownsAnimation, shows, stored] : cases) {
    // The rows share one game, so each sets its own balance by adding the difference; going from
    // 20 coins to 0 adds -20.
    DataManager::S().AddCoinWithoutUIRefresh(coins - Coins());
    Prefs().SetInt(ShopItemWinAnimation::OpenKey(1), ownsAnimation);
    EXPECT_EQ(OfferStep(step, &Play()), shows) << step;
    EXPECT_EQ(Player().guideStep(), stored) << step;
  }
}

// Nothing is offered here. Steps in the middle of a lesson move to a fixed point, such as 3, 4 and
// 6 to 5, while 10 and 103 stay where they are.
TEST_F(GuideTest, StartUpMovesAnInterruptedStepOn) {
  const std::pair<int, int> cases[] = {{2, 0},     {3, 5},     {4, 5},     {6, 5},     {7, 9},
                                       {8, 9},     {10, 10},   {11, 14},   {12, 14},   {13, 14},
                                       {101, 102}, {103, 103}, {104, 106}, {105, 106}, {108, 110},
                                       {109, 110}, {111, 112}, {113, 115}, {114, 115}};
  for (const auto& [stored, expected] : cases) {
    Player().set_guideStep(stored);
    GuideMgr::S().SetGuideStepToKeyStep();
    EXPECT_EQ(Player().guideStep(), expected) << stored;
  }
}

TEST_F(GuideTest, OnlyTheTargetTakesTapsAndItGoesBackAsItWas) {
  const Node& play = Play().node();
  // Parent, order among siblings and rectangle together tell whether the button is back in its
  // exact place after the guide has let go of it.
  const auto placement = [&] {
    return std::tuple(play.Parent(), play.SiblingIndex(), play.WorldRect());
  };
  const auto before = placement();
  ASSERT_TRUE(OfferStep(110, &Play()));
  Wait(0.3f);
  // At 0.3 seconds nothing can be tapped; by 0.9 the target alone can, and it is enlarged.
  EXPECT_TRUE(lab::ReachableButtons().empty());
  Wait(0.6f);
  ASSERT_EQ(lab::ReachableButtons().size(), 1);
  EXPECT_GT(play.scale.x, 1);

  ASSERT_TRUE(game().TapButton("Play"));
  EXPECT_EQ(Player().guideStep(), 111);
  Tap("Close");
  EXPECT_EQ(placement(), before);
  // With the guide over, this is an ordinary tap and must not move the step on again.
  Tap("Play");
  EXPECT_EQ(Player().guideStep(), 111);
}

TEST_F(GuideTest, NeverWaitsForAButtonThatCannotBePressed) {
  const auto stepAfterAWhile = [this] {
    Wait(2);
    EXPECT_FALSE(IsOpen("GuideDialog"));
    return Player().guideStep();
  };
  // A target that is missing, or destroyed while the step runs as at the end, gives the step up
  // and moves on to 111. One that exists but is hidden or disabled keeps 110, so the step can be
  // offered later.
  OfferStep(110, nullptr);
  EXPECT_EQ(stepAfterAWhile(), 111);

  // The bar is hidden behind the settings, from which the bag can be opened and closed.
  Tap("Settings");
  OfferStep(110, &Play());
  EXPECT_EQ(stepAfterAWhile(), 110);
  Tap("Close");
  Wait(1);

  Play().interactable = false;
  OfferStep(110, &Play());
  EXPECT_EQ(stepAfterAWhile(), 110);

  Play().interactable = true;
  OfferStep(110, &Play());
  Wait(1);
  Play().node().Destroy();
  EXPECT_EQ(stepAfterAWhile(), 111);
}

}  // namespace
}  // namespace patience
