/*
 * Moves square sprites with the motion components and checks where they are after a given time.
 * Motion2d runs until it rests or leaves the view and can then be kept for reuse in the cache; the
 * other movers work on a node's local position. Positions are read after whole frames, which is
 * why many comparisons allow for a frame's travel.
 */
#include "engine/scene/sprite_renderer.h"
#include "shell/motion/bezier_move.h"
#include "shell/motion/motion2d_cache_mgr.h"
#include "shell/motion/move2d.h"
#include "shell/motion/move_loop.h"
#include "shell/motion/move_loop_rect.h"
#include "support/engine_test.h"

namespace patience {
namespace {

class Motion : public EngineTest {
 protected:
  // Static, so that it can also serve the cache as its prefab function.
  static Node& BuildSquare(Node& parent) {
    Node& square = parent.AddChild();
    square.Add<SpriteRenderer>().size = Vec2(1);
    return square;
  }

  // The furthest that the node strays from x = 0 in that time.
  float Reach(float seconds) {
    float reach = 0;
    for (float t = 0; t < seconds; t += kFrameSeconds) {
      Frame();
      reach = std::max(reach, std::abs(node.LocalPosition().x));
    }
    return reach;
  }

  // Must stay above `node`, which is built inside it.
  Node& world = Scene::AddRoot("World");
  Node& node = BuildSquare(world);
};

TEST_F(Motion, ADroppedSpriteBouncesAndShootsUntilItRestsOnTheBottomEdge) {
  auto& motion = node.Add<Motion2d>();
  motion.SetSpeedV(-5);
  motion.SetDamping(0.25f);
  motion.SetStreaking(0.1f);
  int shots = 0;
  motion.takeShotTime.Add(&motion, [&] { ++shots; });

  Wait(1);
  EXPECT_NEAR(shots, 9, 1);
  EXPECT_GT(motion.SpeedV(), 0) << "it has bounced";
  ASSERT_TRUE(WaitUntil([&] { return !motion.Enabled(); }));
  EXPECT_TRUE(motion.Visible());
  // The view's bottom edge is at -3.2. A square of size 1 rests on it with its centre half a unit
  // higher, at -2.7.
  EXPECT_NEAR(node.Position().y, -3.2f + 0.5f, 0.1f);
}

TEST_F(Motion, ASpriteThatLeavesSidewaysIsReusedFromTheCache) {
  auto& cache = Motion2dCacheMgr::Instance();
  cache.SetPrefab(BuildSquare);
  Motion2d& motion = cache.Pop(world);
  motion.SetSpeedH(10);
  ASSERT_TRUE(WaitUntil([&] { return !motion.Enabled(); }));
  EXPECT_FALSE(motion.Visible());
  // Half the view's width is 3.2 * 640 / 1066, about 1.92. The square is out of sight once its
  // centre is half a unit further, at about 2.42.
  EXPECT_NEAR(motion.node().Position().x, 3.2f * 640 / 1066 + 0.5f, 0.11f);

  cache.Push(motion);
  // The cache hands out the same object, switched on again and under its new parent. It is then
  // empty, so the next Pop must bring another.
  EXPECT_EQ(&cache.Pop(node), &motion);
  EXPECT_TRUE(motion.Enabled() && motion.Visible() && motion.node().Parent() == &node);
  EXPECT_NE(&cache.Pop(node), &motion);
}

TEST_F(Motion, ASlideLandsExactlyAndACurveTakesItsNodeWithIt) {
  const Ref<Move2d> slide = node.Add<Move2d>(Vec2(2, 1), 0.5f);
  Wait(0.25f);
  EXPECT_NEAR(node.LocalPosition().x, 1, 0.01f);
  // Just past the 0.5 seconds: the slide must land on its target without overshooting and then
  // remove itself, which empties the reference.
  Wait(0.27f);
  EXPECT_EQ(node.LocalPosition(), Vec2(2, 1));
  EXPECT_FALSE(slide);

  const Ref<BezierMove> curve = node.Add<BezierMove>();
  // With the ends at y = 0, the middle of the cubic curve is at 0.375 * 4 + 0.375 * 4 = 3.
  curve->p1 = curve->p2 = {0, 4};
  Wait(0.5f);
  EXPECT_NEAR(node.LocalPosition().y, 3, 0.01f);
  Wait(0.55f);
  EXPECT_EQ(world.ChildCount(), 0);
}

TEST_F(Motion, AShakeEndsAtItsStartAndARectangleSwingsOn) {
  auto& shake = node.Add<MoveLoop>();
  shake.velocityX = 1;
  shake.minX = -0.02f;
  shake.maxX = 0.02f;
  shake.timer = 0.25f;
  // The limit of 0.02 may be passed by a frame's step before the node turns round. After the
  // timer's 0.25 seconds it stays exactly at 0.
  EXPECT_NEAR(Reach(0.3f), 0.03f, 0.01f);
  EXPECT_EQ(Reach(0.3f), 0);
  shake.Remove();

  auto& swing = node.Add<MoveLoopRect>(node);
  swing.velocityX = 60;
  swing.offsetX = 10;
  Wait(5);
  EXPECT_NEAR(Reach(1), 10, 1.01f);
}

}  // namespace
}  // namespace patience
