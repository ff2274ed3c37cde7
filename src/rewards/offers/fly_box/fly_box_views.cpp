/*
 * Builds the flying box and the dialog that a tap on it opens, both with the same flapping wings.
 * The wings and the bobbing are clips on an inner node, so the outer one is free to be moved by a
 * flight or a layout. The components receive their parts through views and fill in the amounts
 * themselves.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "rewards/offers/fly_box/ui_fly_box_reward_dialog.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {
namespace {

constexpr float kFlightHeight = 368;  // clear of the offer buttons, also above a banner
// The box flies behind the tables' cards, which keep their taps and stay in sight; it is caught
// where it shows between and below the columns.
constexpr int kOrderUnderCards = -1;

/// Adds a pair of wings behind what `body` will hold; answers their beat, `seconds` long.
Clip AddWings(Node& body, float size, float seconds) {
  Clip beat;
  // One picture serves both wings: the side mirrors its place, its scale and its angles. The right
  // wing swings from 16 to -22 degrees and the left from -16 to 22.
  for (const float side : {-1.f, 1.f}) {
    Node& wing =
        kit::Picture(body,
                     place::Center(side * 0.3f * size, -0.1f * size, 0.8f * size, 0.6f * size),
                     "items/wing")
            .node();
    // The hinge is near the wing's inner end, so it beats from the body and does not spin about
    // its middle.
    wing.pivot = {0.1f, 0.22f};
    wing.scale.x = side;
    beat.Rotation(wing, {{0, 16 * side}, {seconds / 2, -22 * side}, {seconds, 16 * side}});
  }
  // The body is lowest when the wings are at 16 and highest at -22. First and last keys agree, so
  // the loop has no jerk.
  return beat.Y(body, {{0, -3}, {seconds / 2, 3}, {seconds, -3}}).Loop();
}

}  // namespace

Node& BuildFlyBox(Node& canvas) {
  // The flight's end points are worked out from this same width, which puts the box just past the
  // canvas edge.
  constexpr float kSize = UIFlyBox::kFlyBoxGUIWidth;
  Node& root = kit::Group(canvas, place::Bottom(0, kFlightHeight, kSize, kSize), "UIFlyBox");
  root.Add<Canvas>(SortingLayer::Default, kOrderUnderCards);
  UIFlyBox::View view;
  view.m_mainButton = kit::BareButton(root, place::Fill(), "FlyBox");
  view.m_mainButton->dimWhenNotInteractable = false;

  Node& body = kit::Group(view.m_mainButton->node());
  // UIFlyBox sets the speed: at 0.3 a beat of 0.18 s lasts 0.6 s, and at 2 it lasts 0.09 s.
  view.m_flyAnimator = body.Add<Animator>().Add("Flap", AddWings(body, 72, 0.18f));
  kit::Picture(body, place::Sized(80, 80), "items/fly_box");
  Node& tag = kit::Box(body, place::Bottom(0, 2, 80, 28), theme::kInk, 14).node();
  kit::Picture(tag, place::Left(14, 0, 28, 28), "items/coin");
  view.m_coinText =
      kit::Label(tag, place::Fill(28, 0, 6, 0), {.size = 20, .color = kWhite, .bold = true});
  root.Add<UIFlyBox>(std::move(view));
  return root;
}

Node& BuildFlyBoxRewardDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "FlyBoxRewardDialog", .title = "Flying Gift"});
  UIFlyBoxRewardDialog::View view;
  view.m_closeButton = frame.close;

  Node& gift = AddShiningPicture(frame.body, "items/fly_box").node();
  Node& wings = kit::Group(*gift.Parent());
  wings.Add<Animator>().Add("Flap", AddWings(wings, gift.sizeDelta.x, 1.4f));
  // Moved in after the wings were added, so the gift lies over them and bobs with the group.
  gift.SetParent(&wings, false);
  view.m_rewardText = AddCoinLine(frame.body);
  view.m_textHint = kit::Paragraph(frame.body, {.term = "FlyBoxHint", .color = theme::kQuietInk});

  view.m_videoButton = kit::TextButton(
      frame.footer, kit::FooterButton(),
      {.name = "WatchVideo", .style = kit::Style::Video, .size = theme::kTitleText});
  // The button has no term of its own, because the dialog writes the multiple here.
  view.m_videoMultipleText = kit::LabelOf(*view.m_videoButton);
  view.m_claimButton =
      kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Claim", .term = "Claim"});
  frame.root.Add<UIFlyBoxRewardDialog>(std::move(view)).hideAD = true;
  return frame.root;
}

}  // namespace patience
