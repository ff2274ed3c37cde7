/*
 * Builds the bursting chest and its "Open" clip, which rattles the closed box, then swaps it for
 * the open one amid light and confetti while the reward rises. The sprites and the reward's text
 * come later, from DailyBonusChestBehaviour.
 */
#include "engine/anim/animator.h"
#include "gameflow/effects/ornaments.h"
#include "rewards/daily_tasks/daily_bonus_chest_behaviour.h"

namespace patience {

Node& BuildDailyBonusChest(Node& parent) {
  constexpr float kBurst = 0.5f;  // it rattles until then
  constexpr float kRewardY = 172;
  Node& root = kit::Group(parent, place::Sized(0, 0), "DailyBonusChest");
  Node& light = ornaments::Rays(root, place::Center(0, 40, 420, 420));
  const auto chest = ChestImages::Build(root, place::Sized(264, 264));
  Node& confetti = ornaments::Confetti(root, {0, 20});
  Text& reward = ornaments::Headline(root, place::Center(0, kRewardY, 360, 80), "", 60);

  // The tracks meet at kBurst: the lid goes at 0.5 as the open box, confetti and reward appear.
  // The light and the reward hold their first values until then and reach full size at 0.9.
  root.Add<Animator>().Add(
      "Open",
      Clip()
          .Rotation(*chest.root,
                    {{0, 0}, {0.1f, -6}, {0.2f, 6}, {0.3f, -8}, {0.4f, 8}, {kBurst, 0}})
          .ScaleY(*chest.root, {{0, 1}, {0.42f, 0.84f}, {0.56f, 1.12f}, {0.8f, 1, Ease::OutBack}})
          .Shown(chest.m_imageBoxClose->node(), 0, kBurst)
          .Shown(chest.m_imageBoxOpen->node(), kBurst)
          .Shown(confetti, kBurst)
          .Scale(light, {{0, 0}, {kBurst, 0}, {0.9f, 1, Ease::OutCubic}})
          .Shown(reward.node(), kBurst)
          .Scale(reward.node(), {{0, 0.2f}, {kBurst, 0.2f}, {0.9f, 1, Ease::OutBack}})
          .Y(reward.node(), {{0, 20}, {kBurst, 20}, {0.9f, kRewardY, Ease::OutCubic}}));
  root.Add<DailyBonusChestBehaviour>(DailyBonusChestBehaviour::View{chest, reward});
  return root;
}

}  // namespace patience
