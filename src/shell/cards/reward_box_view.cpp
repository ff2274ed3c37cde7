/*
 * Draws a gift over a glow on a canvas with the caller's sorting order. The gift pops up once,
 * then the animator moves on to an endless wiggle.
 */
#include "shell/cards/reward_box_view.h"

#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"

namespace patience {

Node& BuildRewardBox(Node& parent, int sortingOrder) {
  Node& box = parent.AddChild("RewardBox");
  box.Add<Canvas>(SortingLayer::Default, sortingOrder);
  Node& glow = kit::Picture(box, place::Sized(116, 116), "items/glow").node();
  Node& gift = kit::Picture(box, place::Sized(62, 62), "items/gift_closed").node();
  box.Add<Animator>()
      .Add("Appear", Clip().Scale(gift, {{0, 0}, {0.35f, 1, Ease::OutBack}}).Then("Wiggle"))
      .Add("Wiggle", Clip()
                         .Rotation(gift, {{0, 0}, {0.12f, 10}, {0.28f, -10}, {0.44f, 6}, {0.6f, 0}})
                         .Opacity(glow, {{0, 1}, {0.9f, 0.4f}, {1.8f, 1}})
                         .Loop());
  return box;
}

}  // namespace patience
