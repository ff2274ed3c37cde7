/*
 * Runs the small components that animate a node and checks them at chosen moments of game time.
 * Each test adds them to a fresh node, waits, and compares the node's state or a record of what
 * was shown. Time passes just through the waits, so every reading depends on the sum of those
 * before it.
 */
#include "engine/ui/kit/kit.h"
#include "shell/actions/animator_ctr.h"
#include "shell/actions/fade_action.h"
#include "shell/actions/rotate.h"
#include "shell/actions/scale_action.h"
#include "shell/widgets/art_text.h"
#include "shell/widgets/image_animation.h"
#include "shell/widgets/ui_text_type_writer.h"
#include "support/engine_test.h"

namespace patience {
namespace {

using testing::ElementsAre;

struct ActionTest : EngineTest {
  Node& node = canvas.AddChild();
};

TEST_F(ActionTest, TimedActionsRunTheirCountAndPutTheNodeBack) {
  node.Add<Rotate>().rotateTime = 3;
  node.Add<ScaleAction>().times = 6;
  auto& image = kit::Box(node, place::Fill(), kWhite.WithAlpha(0.5f));
  node.Add<FadeAction>().times = 3;
  Wait(1);
  EXPECT_NEAR(node.rotation, -60, 0.1f);
  EXPECT_NEAR(node.scale.x, 1.5f, 0.02f);
  Time::SetScale(0);  // stopping on a limit must not use the count up
  // The frozen second does not count. The readings below fall at 1.5, 5 and 7 seconds of game
  // time.
  Wait(1);
  Time::SetScale(1);
  Wait(0.5f);
  EXPECT_LT(image.color.a, 0.1f);
  Wait(3.5f);
  EXPECT_NEAR(node.scale.x, 1.5f, 0.05f);
  Wait(2);
  // Compared exactly: the actions must restore the values they found, such as the alpha of 0.5,
  // and not merely come close.
  EXPECT_EQ(node.rotation, 0);
  EXPECT_EQ(node.scale, Vec2(1, 1));
  EXPECT_EQ(image.color.a, 0.5f);
}

TEST_F(ActionTest, AnAnimatorRunsInBursts) {
  auto& animator = node.Add<Animator>();
  node.Add<AnimatorCtr>();
  std::vector<bool> running;
  // The readings fall at 0.2, 0.5, 3.2 and 3.5 seconds, so one burst ends before the second
  // reading and the next begins between the last two.
  for (const float wait : {0.2f, 0.3f, 2.7f, 0.3f}) {
    Wait(wait);
    running.push_back(animator.Enabled());
  }
  EXPECT_THAT(running, ElementsAre(true, false, false, true));
}

TEST_F(ActionTest, AnImageAnimationPausesBetweenCyclesAndRestsOnTheLastFrame) {
  auto& image = node.Add<Image>();
  auto& animation = node.Add<ImageAnimation>();
  animation.sprites = {Sprite("0"), Sprite("1"), Sprite("2")};
  animation.times = 2;
  animation.delays = 1;
  std::string shown;
  WaitUntil(
      [&] {
        // A name is added when it differs from the last one. This works because each name is a
        // single character.
        if (!shown.ends_with(image.sprite.Name())) shown += image.sprite.Name();
        return false;
      },
      5);
  EXPECT_EQ(shown, "012012");
}

TEST_F(ActionTest, TextWidgetsStepByCharacter) {
  auto& art = node.Add<ArtText>();
  art.gapX = 10;
  art.artChars = {{Sprite::FromBitmap(std::make_shared<Bitmap>(20, 20)), "é"}};
  // "日" has no sprite and gets no child, but keeps its place. With 20 of width and 10 of gap the
  // three places lie at -30, 0 and 30.
  art.set_text("é日é");
  ASSERT_EQ(node.ChildCount(), 2);
  EXPECT_EQ(node.Child(0).LocalPosition().x, -30);
  EXPECT_EQ(node.Child(1).LocalPosition().x, 30);

  auto& label = kit::Label(canvas, place::Fill(), {.text = "日本語"});
  auto& writer = label.node().Add<UITextTypeWriter>();
  int done = 0;
  writer.textDoneCallback = [&] { ++done; };
  writer.StartPlayText();
  EXPECT_EQ(label.text, "日");
  // Shows the rest at once; the second of waiting proves that the callback does not come again.
  writer.ShowDirectly();
  Wait(1);
  EXPECT_EQ(label.text, "日本語");
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace patience
