/*
 * Builds the returning player's chest and the dialog that holds one or two of them. The chest
 * takes the clip from AddBurstingChest, adds its own entrance, the coin figure and a signal for
 * the sound, and hands the result to an Animator. The dialog is laid out with empty holders, which
 * RetainBonusChestDialog fills once it knows the reward.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/offers/prize_view.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_behaviour.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_dialog.h"
#include "shell/sfx_mgr.h"

namespace patience {

Node& BuildRetainBonusChest(Node& parent) {
  // The burst, the coin figure and the sound all take their time from this one value, which keeps
  // them together.
  constexpr float kOpensAt = 1.1f;
  Node& root = kit::Group(parent, place::Sized(0, 0), "RetainBonusChest");
  Clip opening =
      AddBurstingChest(root, {"items/chest_gold_closed", "items/chest_gold_open", 248, kOpensAt});
  // Left empty here; RetainBonusChestBehaviour writes the amount on its first frame.
  Text& coins = ornaments::Headline(root, place::Center(0, -164, 272, 72), "", 52, theme::kGold);
  coins.wrap = false;
  root.Add<RetainBonusChestBehaviour>(RetainBonusChestBehaviour::View{.m_textPicReward = coins});

  // The whole chest grows in during the first 0.35 seconds, while it already rattles. The figure
  // stays at zero scale until the burst and is full size 0.4 seconds later.
  opening.Scale(root, {{0, 0}, {0.35f, 1, Ease::OutBack}})
      .Scale(coins.node(), {{kOpensAt, 0}, {kOpensAt + 0.4f, 1, Ease::OutBack}})
      .Signal(kOpensAt, "Opened");
  auto& animator = root.Add<Animator>().Add("Open", std::move(opening));
  animator.On("Opened").Add(&root, [] { SFXMgr::S().Effect(EffectSound::OpenBox); });
  return root;
}

Node& BuildRetainChestDialog(Node& parent) {
  Node& root =
      kit::Overlay(parent, {.name = "RetainChestDialog", .dim = kBlack.WithAlpha(0.75f)}).root;
  RetainBonusChestDialog::View view;
  // Two chests stand 296 apart from middle to middle. As each is 248 wide, 48 units remain between
  // them.
  constexpr float kChestY = 72, kApart = 148;
  view.m_oneChestContainer = kit::Group(root, place::Center(0, kChestY, 0, 0));
  view.m_twoChest1stContainer = kit::Group(root, place::Center(-kApart, kChestY, 0, 0));
  view.m_twoChest2ndContainer = kit::Group(root, place::Center(kApart, kChestY, 0, 0));

  ornaments::Ribbon(root, place::Center(0, 320, 540, 126), "Welcome Back");
  view.m_hintText = kit::Label(root, place::Center(0, -196, 560, 88),
                               {.term = "Coins for you", .size = theme::kTitleText});
  view.m_claimButton = AddClaimButton(root, -304);
  root.Add<RetainBonusChestDialog>(std::move(view));
  return root;
}

}  // namespace patience
