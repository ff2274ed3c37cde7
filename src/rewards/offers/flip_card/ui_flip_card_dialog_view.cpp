/*
 * Builds the node tree of the flip-card dialog and hands its parts to the components that animate
 * them. The order in which nodes are added matters, since later ones lie over earlier ones. Sizes
 * and places set here are the resting layout, which UIFlipCardDialog records on its first frame
 * before it hides things.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/offers/flip_card/ui_ad_reward_card.h"
#include "rewards/offers/flip_card/ui_flip_card_dialog.h"
#include "rewards/offers/prize_view.h"

namespace patience {
namespace {

constexpr Vec2 kCardSize{160, 220};
// Middle, upper left, lower left, lower right, upper right. The delays, pivots and starting points
// in the dialog are listed in this order.
constexpr UIFlipCardDialog::PerCard<Vec2> kSlots{
    {{0, 0}, {-192, 156}, {-192, -156}, {192, -156}, {192, 156}}};
constexpr float kFootY = -356;

UIAdRewardCard& AddCard(Node& table, Vec2 at) {
  Button& button =
      kit::BareButton(table, place::Center(at.x, at.y, kCardSize.x, kCardSize.y), "Card");
  // Cards refuse taps through most of the show and should not look greyed out meanwhile.
  button.dimWhenNotInteractable = false;
  UIAdRewardCard::View card{.m_buttonMain = button};
  // The light sits beside the content and not in it, so it neither flips nor drifts with the card.
  card.m_imageLight = kit::Picture(button.node(), place::Sized(460, 460), "items/glow");

  Node& content = kit::Group(button.node(), place::Sized(kCardSize.x, kCardSize.y), "Content");
  card.m_rtContent = content;
  card.m_rtCardBack = kit::Picture(content, place::Fill(), "items/flip_card_back").node();

  Node& front = kit::Group(content, place::Fill(), "Front");
  card.m_rtCardFront = front;
  AddPrizePaper(front);
  kit::Picture(front, place::Center(0, 28, 144, 144), "items/glow", theme::kGold.WithAlpha(0.6f));
  // The size of zero is a placeholder: SetData sets the sprite and then its native size.
  card.m_imageRewardIcon = kit::Picture(front, place::Center(0, 28, 0, 0), Sprite());
  card.m_textRewardValue =
      kit::Label(front, place::AlongBottom(56, 14, 14),
                 {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true});
  return button.node().Add<UIAdRewardCard>(std::move(card));
}

}  // namespace

Node& BuildFlipCardDialog(Node& parent) {
  Node& root =
      kit::Overlay(parent, {.name = "FlipCardDialog", .dim = kBlack.WithAlpha(0.75f)}).root;
  UIFlipCardDialog::View view;
  // In step with kAdRewardValueDefine, from 25 coins for the first to 125 for the last, as one
  // index picks both.
  view.m_spriteAdRewards = {Sprite("items/coin"), Sprite("items/coins_small"),
                            Sprite("items/coins_medium"), Sprite("items/coins_large"),
                            Sprite("items/gift_open")};

  kit::Picture(root, place::Sized(900, 900), "items/glow", Color::Hex(0x8A4FE0, 0.6f));
  view.m_rtTitle =
      ornaments::Ribbon(root, place::Center(0, 364, 600, 123), "Lucky Cards").node().Parent();
  // Lets the ribbon follow the title's width as it unfolds from 260 to 600.
  view.m_rtTitle->Require<Image>().fit = Image::Fit::Stretch;
  for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
    view.m_cards[slot] = AddCard(root, kSlots[slot]);
  }
  view.m_textClickHint =
      ornaments::Headline(root, place::Center(0, kFootY, 560, 64), "Pick a card");

  // Added after the cards to cover them, and before the claim button to leave that one in the
  // clear.
  view.m_imageClaimMask = kit::Box(root, place::Fill(), kClear);
  view.m_imageClaimLight =
      AddPrizeLight(view.m_imageClaimMask->node(), place::Center(0, 60, 600, 600));
  view.m_claimButton = AddClaimButton(root, kFootY);
  view.m_closeButton = AddCloseButton(root);
  root.Add<UIFlipCardDialog>(std::move(view)).hideAD = true;
  return root;
}

}  // namespace patience
