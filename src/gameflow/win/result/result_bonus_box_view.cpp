/*
 * Builds the bonus box and the clips that drive it. The appearing clip shakes the closed chest,
 * swaps it for the open one and signals the behaviour, which plays a counting clip; that one
 * signals at each knock and at its end, and a waiting clip follows. Signals are matched by name,
 * so the strings in the clips and in the `On` calls must agree.
 */
#include "engine/anim/animator.h"
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/result/result_bonus_box_behaviour.h"

namespace patience {
namespace {

// The end of the shake, the swap of the chests and the showing of the figures share this moment,
// so that they stay in step.
constexpr float kOpensAt = 0.8f;
constexpr float kKnockSeconds = 0.24f;

/// A knock for each multiple from 2 to `times`, at which the chest and the sum jump.
Clip Counting(Node& chest, Node& sum, int times) {
  Clip clip;
  Clip::Keys chestScale{{0, 1}}, sumScale{{0, 1}};
  float time = 0;
  for (int step = 2; step <= times; ++step, time += kKnockSeconds) {
    // The knock comes a third of the way into its step: step 2 starts at 0, knocks at 0.08 s and
    // rests at 0.24 s, where step 3 starts.
    const float knock = time + kKnockSeconds / 3, rest = time + kKnockSeconds;
    clip.Signal(knock, "ScaleNumberCallBack", step);
    chestScale.insert(chestScale.end(), {{knock, 1.06f}, {rest, 1}});
    sumScale.insert(sumScale.end(), {{knock, 1.3f}, {rest, 1}});
  }
  // By now `time` is the end of the last step: four steps for 5 end at 0.96 s, six for 7 at 1.44
  // s.
  return clip.Scale(chest, chestScale)
      .Scale(sum, sumScale)
      .Signal(time, "ScaleNumberCallBack", ResultBonusBoxBehaviour::kCountOver);
}

Clip Waiting(Node& chest, float swell) {
  // It starts and ends at 1, so the loop closes without a jump.
  return Clip().Scale(chest, {{0, 1}, {0.8f, swell}, {1.6f, 1}}).Loop();
}

}  // namespace

Node& BuildResultBonusBox(Node& parent) {
  Node& root = kit::Group(parent, place::Center(0, 80, 0, 0), "ResultBonusBox");
  ResultBonusBoxBehaviour::View view;
  Node& light = ornaments::Rays(root, place::Sized(620, 620));
  Node& chest = kit::Group(root, place::Sized(280, 280));
  Node& closed = kit::Picture(chest, place::Fill(), "items/chest_gold_closed").node();
  Node& open = kit::Picture(chest, place::Fill(), "items/chest_gold_open").node();

  Node& figures = kit::Group(root, place::Center(0, -208, 0, 0));
  view.m_imageRewardIcons.push_back(kit::Picture(figures, place::Center(-196, 0, 0, 0), Sprite()));
  view.m_textBaseCount = ornaments::Headline(figures, place::Center(-132, 0, 72, 56), "", 40);
  kit::Icon(figures, place::Center(-64, 0, 44, 44), "chevron_right", theme::kGold);
  Node& sum = kit::Group(figures, place::Center(96, 0, 0, 0));
  view.m_imageRewardIcons.push_back(kit::Picture(sum, place::Center(-96, 0, 0, 0), Sprite()));
  view.m_textRewardCount =
      ornaments::Headline(sum, place::Center(32, 0, 196, 88), "", 68, theme::kGold);
  auto& box = root.Add<ResultBonusBoxBehaviour>(std::move(view));
  auto& animator = root.Add<Animator>();

  // This is the state in which the first clip starts, set by hand so that nothing flashes up
  // before the clip runs.
  for (Node* later : {&light, &open, &figures}) later->SetActive(false);
  chest.SetScale(0);
  animator
      .Add("Appear",
           Clip()
               .Scale(chest, {{0, 0}, {0.35f, 1, Ease::OutBack}})
               .Rotation(chest, {{0.35f, 0}, {0.45f, 8}, {0.57f, -8}, {0.69f, 6}, {kOpensAt, 0}})
               .Shown(closed, 0, kOpensAt)
               .Shown(open, kOpensAt)
               .Shown(light, kOpensAt)
               .Shown(figures, kOpensAt)
               .Signal(kOpensAt + 0.2f, "AppearOverCallBack"))
      .Add("ResultBonusBox1Turn4", Counting(chest, sum, 5))
      .Add("ResultBonusBox1Turn6", Counting(chest, sum, 7))
      .Add("ResultBonusBoxWaiting1", Waiting(chest, 1.03f))
      .Add("ResultBonusBoxWaiting2", Waiting(chest, 1.05f));
  animator.On("AppearOverCallBack").Add(&box, &ResultBonusBoxBehaviour::AppearOverCallBack);
  animator.On("ScaleNumberCallBack").Add(&box, &ResultBonusBoxBehaviour::ScaleNumberCallBack);
  return root;
}

}  // namespace patience
