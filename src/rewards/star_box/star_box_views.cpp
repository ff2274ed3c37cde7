/*
 * Builds the node trees of the star box screens and puts the matching component on each root. A
 * builder lays out its nodes, gathers those that the component needs in a View where there is one,
 * adds the component last and returns the root. What depends on the player or on loaded art, such
 * as the number in the hint and the two box sprites, is filled in by the component's first frame.
 */
#include "gameflow/bars/bar_layout.h"
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/star_progress.h"
#include "rewards/offers/prize_view.h"
#include "rewards/star_box/star_box_claiming_dialog.h"
#include "rewards/star_box/star_box_reward_dialog.h"
#include "rewards/star_box/star_box_reward_panel.h"
#include "rewards/star_box/star_fly_to_box_dialog.h"
#include "rewards/star_box/star_not_enough_dialog.h"

namespace patience {
namespace {

constexpr float kClaimY = -328;

Button& AddClaim(Node& root) {
  Button& claim = AddClaimButton(root, kClaimY);
  kit::EaseIn(claim.node());
  return claim;
}

/// The root of a dialog that only carries something over the screen below.
Node& ClearSheet(Node& parent, std::string name) {
  return kit::Overlay(parent, {.name = std::move(name), .dim = kClear}).root;
}

/// One star for each that the box needs, lit for each that it has.
void AddStars(Node& column) {
  const StarProgress progress = StarProgress::Now();
  Node& row = kit::Row(column, place::Wide(48), 4);
  // With 5 needed and 3 held, indexes 0 to 2 are lit, and 3 and 4 are empty. The row stops at the
  // number needed, even with more stars in hand.
  for (int i = 0; i < progress.needed; ++i) {
    kit::Picture(row, place::Sized(48, 48), i < progress.stars ? "items/star" : "items/star_empty");
  }
}

}  // namespace

Node& BuildStarBoxRewardDialog(Node& parent) {
  // Dark enough to hide the win's rewards, which stay open behind it.
  const auto frame =
      kit::Overlay(parent, {.name = "StarBoxRewardDialog", .dim = Color::Hex(0x07261B)});
  StarBoxRewardDialog::View view;
  // The backdrop doubles as the cover that ShowBox turns on. The glow is its child, so both appear
  // together.
  view.m_goCoverImage = frame.backdrop.node();
  kit::Picture(*view.m_goCoverImage, place::Sized(1100, 1100), "items/glow", theme::kFelt);
  // A group without size: ShowBox moves this point, and the chest created inside goes with it.
  view.m_goBoxParent = kit::Group(frame.root, place::Sized(0, 0), "BoxParent");
  view.m_buttonClaim = AddClaim(frame.root);

  Node& bar = kit::Box(frame.root, place::Bottom(0, 136, 136, kBottomBarHeight), theme::kFelt,
                       theme::kButtonCorner)
                  .node();
  view.m_goBag = kit::Icon(bar, place::Center(0, 14, 48, 48), "bag").node();
  kit::Label(bar, place::AlongBottom(32, 6, 6), {.term = "Bag", .size = 20, .color = kWhite});
  // Stays hidden until the claim, when onClickClaim scales it up from 0.
  bar.SetActive(false);
  view.m_goBottomBar = bar;
  frame.root.Add<StarBoxRewardDialog>(std::move(view));
  return frame.root;
}

Node& BuildStarBoxRewardPanel(Node& parent) {
  const auto page = kit::Page(parent, "StarBoxRewardPanel", theme::kFeltDark);
  page.body.Add<Mask>();
  kit::Picture(page.body, place::Sized(1100, 1100), "items/glow", theme::kFelt);
  page.root.Add<StarBoxRewardPanel>(StarBoxRewardPanel::View{.m_buttonClaim = AddClaim(page.root)});
  return page.root;
}

Node& BuildStarBoxClaimingDialog(Node& parent) {
  Node& root = ClearSheet(parent, "StarBoxClaimingDialog");
  root.Add<StarBoxClaimingDialog>();
  return root;
}

Node& BuildStarFlyToBoxDialog(Node& parent) {
  Node& root = ClearSheet(parent, "StarFlyToBoxDialog");
  // The dialog moves, scales and turns this group, so the rays and the star picture act as one.
  Node& star = kit::Group(root, place::Sized(256, 256), "Star");
  ornaments::Rays(star, place::Fill(-160));
  kit::Picture(star, place::Fill(), "items/star");
  root.Add<StarFlyToBoxDialog>(StarFlyToBoxDialog::View{.m_imageStar = star});
  return root;
}

Node& BuildStarNotEnoughDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "StarNotEnoughDialog", .title = "Star Box"});
  StarNotEnoughDialog::View view;
  view.m_buttonClose = frame.close;

  constexpr Place kBox = place::Center(0, 12, 232, 232);
  Node& stage = kit::Group(frame.body, place::Wide(192));
  kit::Picture(stage, place::Sized(300, 300), "items/glow", theme::kGold.WithAlpha(0.6f));
  // Both halves share one place, so that the lid lines up with the box. Only the lid's node is
  // moved by the clip below.
  view.m_imageBoxBottom = kit::Picture(stage, kBox, Sprite());
  view.m_imageBoxTop = kit::Picture(stage, kBox, Sprite());
  const float shut = kBox.position.y;
  // The loop lasts 2.4 s. The lid rests for the first second, is up by 12 at 1.2 s, has bounced
  // back by 1.7 s and rests until the loop restarts.
  stage.Add<Animator>().Add(
      "Peek", Clip()
                  .Y(view.m_imageBoxTop->node(),
                     {{1, shut}, {1.2f, shut + 12}, {1.7f, shut, Ease::OutBounce}, {2.4f, shut}})
                  .Loop());

  AddStars(frame.body);
  view.m_textHint = kit::Paragraph(frame.body, {.term = "StarNotEnoughHint"});
  view.m_buttonPlay = kit::TextButton(frame.footer, kit::FooterButton(),
                                      {.name = "Play", .term = "Play", .icon = "play"});
  frame.root.Add<StarNotEnoughDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
