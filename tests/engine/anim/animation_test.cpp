/*
 * Runs tweens and animator clips on a node by moving time on with Wait and Frame, then reads the
 * node's position and scale. Callbacks put numbers into a shared list, so one comparison shows
 * which of them ran, how often and in what order.
 */
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using testing::ElementsAre;

struct AnimationTest : EngineTest {
  Node& node = canvas.AddChild();
  std::vector<int> heard;
  Action Note(int what) {
    return [this, what] { heard.push_back(what); };
  }
};

TEST(Ease, CurvesRunFromZeroToOneAndBackCurvesOvershoot) {
  // Relies on InOutBounce being the last curve; one added after it would not be tested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 1e-4f), 0, 0.02f) << i;
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-4f), 1, 0.02f) << i;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(AnimationTest, ATweenTakesItsStartAfterItsDelayAndRunsWhileInactive) {
  node.SetActive(false);
  tween::MoveLocalX(node, 100, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(&node, Note(1));
  Wait(0.25f);
  // Moved during the delay, so the tween must start from 50. After one second it is half a second
  // under way and stands at 75; a start taken at creation would give 50.
  node.anchoredPosition.x = 50;
  Wait(0.75f);
  EXPECT_NEAR(node.anchoredPosition.x, 75, 0.1f);
  Wait(0.5f);
  EXPECT_EQ(node.anchoredPosition.x, 100);
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(AnimationTest, KillingCompletesAtMostOnceAndATargetsEndIsSilent) {
  const Tween finished = tween::Scale(node, 2, 1).OnComplete(&node, Note(1));
  finished.Kill(true);
  finished.Kill(true);
  EXPECT_EQ(node.scale.x, 2);
  // Killed without completing, so neither the scale 3 nor the number 2 may appear.
  tween::Scale(node, 3, 1).OnComplete(&node, Note(2)).Kill();
  tween::Scale(node, 4, 0).OnComplete(&node, Note(3));
  Frame();
  EXPECT_EQ(node.scale.x, 4);

  // The callback belongs to the canvas, which lives on. Its silence therefore comes from the end
  // of the tween's target.
  tween::Scale(node, 5, 0.1f).OnComplete(&canvas, Note(4));
  node.Destroy();
  Wait(1);
  EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(AnimationTest, ASequenceOrdersJoinsAndLoopsItsMembers) {
  tween::Sequence(node)
      .Append(tween::MoveLocalX(node, 10, 1).SetEase(Ease::Linear))
      .Join(tween::MoveLocalY(node, 20, 0.5f))
      .AppendCallback(&node, Note(1))
      .Append(tween::MoveLocalX(node, 30, 1))
      .SetLoops(2)
      .OnComplete(&node, Note(2));
  Wait(0.5f);
  EXPECT_NEAR(node.anchoredPosition.x, 5, 0.1f);
  EXPECT_EQ(node.anchoredPosition.y, 20);
  Wait(2);
  // At 2.5 seconds the second round is half a second in. It has gone back to the first start, 0,
  // and not on from 30.
  EXPECT_NEAR(node.anchoredPosition.x, 5, 0.1f);
  Wait(2);
  EXPECT_EQ(node.anchoredPosition.x, 30);
  EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(AnimationTest, YoyoAndPunchEndWhereTheyBegan) {
  // A start other than zero shows that the punch returns to where the node was.
  node.anchoredPosition = {7, 7};
  tween::Scale(node, 2, 0.5f).SetLoops(2, LoopType::Yoyo);
  tween::PunchPosition(node, {20, 0}, 1);
  Wait(0.5f);
  EXPECT_NEAR(node.scale.x, 2, 0.01f);
  EXPECT_NE(node.anchoredPosition.x, 7);
  Wait(0.6f);
  EXPECT_EQ(node.scale.x, 1);
  EXPECT_EQ(node.anchoredPosition, Vec2(7, 7));
}

TEST_F(AnimationTest, ClipsRaiseTheirSignalsAtTheirSpeedAndFollowEachOther) {
  auto& animator = node.Add<Animator>();
  animator.speed = 2;
  animator.On("Mark").Add(&node, [&](int argument) { heard.push_back(argument); });
  animator.Add("In", Clip().X(node, {{0, 0}, {1, 10}}).Signal(1, "Mark", 1).Then("Idle"))
      .Add("Idle", Clip().Signal(1, "Mark", 2).Loop());
  // At double speed each clip lasts half a second: In signals at 0.5, Idle at 1.0 and 1.5, and its
  // next would come at 2.0.
  Wait(1.7f);
  EXPECT_EQ(node.anchoredPosition.x, 10);
  EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

}  // namespace
}  // namespace patience
