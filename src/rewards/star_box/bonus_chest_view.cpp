/*
 * Builds the star box with its ribbon and three reward slots, and the two clips that animate them.
 * The opening clip starts with the bursting chest, then takes on the ribbon and the slots, which
 * fly out from the root's middle. It ends by signalling the behaviour and passing to a looping
 * wait.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/offers/prize_view.h"
#include "rewards/star_box/bonus_chest_behaviour.h"

namespace patience {
namespace {

using Chest = BonusChestBehaviour;

constexpr Vec2 kSlotHomes[] = {{-188, 236}, {0, 264}, {188, 236}};
constexpr float kSlotStagger = 0.12f;
constexpr float kRiseSeconds = 0.4f;

Node& AddSlot(Node& root, Chest::View& chest, int index) {
  Node& slot = kit::Group(root, place::Sized(168, 212), "Reward");
  AddPrizePaper(slot);
  chest.goRewards[index] = slot;
  chest.m_textRewardName[index] =
      kit::Label(slot, place::AlongTop(36, 12, 14),
                 {.size = theme::kSmallText, .color = theme::kQuietInk, .bold = true});
  chest.m_imageRewardIcon[index] =
      kit::Picture(slot, place::Center(0, 8, 120, 96), "items/coins_small");
  chest.m_textRewardValue[index] = kit::Label(slot, place::AlongBottom(48, 16, 14),
                                              {.size = 40, .color = theme::kGoldInk, .bold = true});
  slot.SetScale(0);
  return slot;
}

}  // namespace

Node& BuildBonusChest(Node& parent) {
  Node& root = kit::Group(parent, place::Sized(0, 0), "BonusChest");
  Chest::View view;
  Clip opening =
      AddBurstingChest(root, {"items/star_box_full", "items/star_box_open", 288, Chest::kOpensAt});
  Node& ribbon =
      *ornaments::Ribbon(root, place::Center(0, -196, 480, 112), "Congratulations").node().Parent();
  ribbon.SetScale(0);
  opening.Scale(ribbon, {{Chest::kOpensAt, 0}, {Chest::kOpensAt + kRiseSeconds, 1, Ease::OutBack}});

  Clip waiting;
  for (int i = 0; i < Chest::kSlotCount; ++i) {
    Node& slot = AddSlot(root, view, i);
    const Vec2 home = kSlotHomes[i];
    // Slot 0 flies from 1 to 1.4 seconds, slot 1 from 1.12 to 1.52 and slot 2 from 1.24 to 1.64.
    const float from = Chest::kOpensAt + i * kSlotStagger, to = from + kRiseSeconds;
    opening.Scale(slot, {{from, 0}, {to, 1, Ease::OutBack}})
        .X(slot, {{from, 0}, {to, home.x, Ease::OutCubic}})
        .Y(slot, {{from, 0}, {to, home.y, Ease::OutBack}});
    // Starts and ends at the height where the opening leaves the slot, so neither the change of
    // clip nor the loop jumps. The middle slot dips by 8 while the outer two rise by 8.
    waiting.Y(slot, {{0, home.y}, {1.2f, home.y + (i % 2 ? -8 : 8)}, {2.4f, home.y}});
  }

  auto& chest = root.Add<Chest>(std::move(view));
  auto& animator = root.Add<Animator>();
  animator.SetEnabled(false);
  // Comes after the last slot's tracks, so that Length covers them, and before the clip is moved
  // into the animator.
  opening.Signal(opening.Length(), "onShowRewardOver").Then(Chest::kWaitingState);
  animator.Add(Chest::kOpeningState, std::move(opening)).Add(Chest::kWaitingState, waiting.Loop());
  animator.On("onShowRewardOver").Add(&chest, &Chest::onShowRewardOver);
  return root;
}

}  // namespace patience
