/*
 * Builds the node trees of the three coin offers and gives each offer's component a View of the
 * parts it drives. AddOfferButtons makes a holder for each offer, and one Add function fills it
 * with a round button, its pictures and its texts. The component goes on last, when its View is
 * complete, and it sits on the holder rather than on the button, which starts hidden. The position
 * decides which extra components and tags a game table gets.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"
#include "rewards/offers/button_watch_video.h"
#include "rewards/offers/flip_card/button_flip_card.h"
#include "rewards/offers/give_way_to_cards.h"
#include "rewards/offers/video_coins.h"
#include "rewards/wheel/button_spin.h"
#include "rewards/wheel/wheel_view.h"
#include "shell/widgets/floats_over_cards.h"

namespace patience {
namespace {

using Position = OfferButton::Position;

constexpr Place kPicture = place::Center(0, 6, 84, 84);
constexpr Place kTag = place::Bottom(0, 8, 84, 28);

/// The round button inside an offer's place. It starts hidden. Over a Spider table the columns
/// beneath it end above it while it shows.
Button& AddMedallion(Node& holder, std::string name, Position position) {
  // The corner radius gives a true circle only on a place 96 units square. The medallion fills its
  // holder, so the places passed to AddOfferButtons decide that.
  constexpr float kRadius = 48;
  Button& button = kit::BareButton(holder, place::Fill(), std::move(name));
  button.feedback = 2;
  button.dimWhenNotInteractable = false;
  kit::Box(button.node(), place::Fill(), theme::kBar, kRadius);
  kit::Outline(button.node(), place::Fill(), theme::kGold, kRadius, 2.5f);
  button.node().SetActive(false);
  if (position == Position::Game) button.node().Add<FloatsOverCards>();
  return button;
}

/// A pill across the foot of a medallion.
Node& AddTag(Node& parent, Color color) { return kit::Box(parent, kTag, color, 14).node(); }

// With wrapping off, a long number stays on one line and runs past its place instead of breaking.
Text& AddFigure(Node& parent, const Place& place, TextAlign align = TextAlign::Center) {
  Text& text =
      kit::Label(parent, place, {.size = 20, .color = kWhite, .bold = true, .align = align});
  text.wrap = false;
  return text;
}

// The note hangs on the holder beside the medallion, so hiding the button does not hide the note.
Text& AddPolicyNote(Node& holder) {
  return kit::Label(holder, place::Top(0, 24, 112, 44),
                    {.size = 16, .color = kWhite, .shadow = true});
}

void AddSpin(Node& holder, Position position) {
  ButtonSpin::View view;
  view.m_textPolicyInfo = AddPolicyNote(holder);
  view.m_contentGameObject = AddMedallion(holder, "SpinOffer", position);
  Node& button = view.m_contentGameObject->node();

  const WheelParts wheel = AddWheel(button, {0, 0}, 92 / kWheelSize);
  PaintSegments(wheel.disc, 10);
  // Three whole turns in 2.4 seconds: -1080 degrees is a multiple of 360, so the disc comes to
  // rest at the angle from which it started.
  view.m_animator = button.Add<Animator>().Add(
      "LuckySpin", Clip().Rotation(wheel.disc, {{0, 0}, {2.4f, -1080, Ease::InOutCubic}}));
  kit::Picture(button, place::TopRight(-12, -12, 36, 36), "items/video");

  Node& tag = AddTag(button, theme::kInk);
  // Only the game form shows the countdown, but both texts are made in either form, so the View
  // has no empty references.
  tag.SetActive(position == Position::Game);
  // The two figures meet at one point of the 84-unit tag. The first spans 6 to 48 and is aligned
  // right, the second 48 to 78 and is aligned left.
  view.m_textMainCountdown = AddFigure(tag, place::Fill(6, 0, 36, 0), TextAlign::Right);
  view.m_textSubCountdown = AddFigure(tag, place::Fill(48, 0, 6, 0), TextAlign::Left);
  holder.Add<ButtonSpin>(position, std::move(view));
}

// The offer has two faces, one for a video that is ready and a grey one for waiting. Both are left
// active here, and the View hands them over separately so that they can be switched.
void AddWatchVideo(Node& holder, Position position) {
  ButtonWatchVideo::View view;
  view.m_buttonContent = AddMedallion(holder, "VideoOffer", position);
  Node& button = view.m_buttonContent->node();

  Node& ready = kit::Group(button, place::Fill(), "Ready");
  Node& coins = kit::Picture(ready, kPicture, "items/coins_medium").node();
  kit::Picture(ready, place::TopRight(-12, -12, 36, 36), "items/video");
  AddFigure(AddTag(ready, theme::kVideo), place::Fill()).text = fmt::format("+{}", kVideoCoins);
  // The first key lies at 2 seconds and the last at 2.5, so in each round the coins swing only in
  // the final half second.
  ready.Add<Animator>().Add(
      "Wave",
      Clip().Rotation(coins, {{2, 0}, {2.1f, 10}, {2.25f, -10}, {2.4f, 6}, {2.5f, 0}}).Loop());
  view.m_goWatchVideoEnable = ready;

  Image& waiting = kit::Picture(button, kPicture, "items/coins_medium", kWhite.WithAlpha(0.7f));
  waiting.grey = true;
  view.m_goWatchVideoDisable = waiting.node();
  view.m_goNameBg = AddTag(button, theme::kInk);
  // The name is a sibling of its background, not a child. Either can be hidden without the other,
  // and the name must be added second to lie on top.
  view.m_textName = AddFigure(button, kTag);
  holder.Add<ButtonWatchVideo>(position, std::move(view));
}

void AddFlipCard(Node& holder, Position position) {
  ButtonFlipCard::View view;
  view.m_textPolicyInfo = AddPolicyNote(holder);
  view.m_contentGameObject = AddMedallion(holder, "FlipOffer", position);
  Node& button = view.m_contentGameObject->node();
  kit::Picture(button, place::Sized(76, 76), "items/flip_cards");
  Node& badge = kit::Box(button, place::TopRight(-12, -12, 32, 32), theme::kRed, 16).node();
  view.m_textRemaining = AddFigure(badge, place::Fill());
  holder.Add<ButtonFlipCard>(position, std::move(view));
}

}  // namespace

void AddOfferButtons(Node& bar, Position position, const Place& left, const Place& right) {
  const auto holder = [&](const Place& place, std::string name) -> Node& {
    Node& node = kit::Group(bar, place, std::move(name));
    if (position == Position::Game) node.Add<GiveWayToCards>();
    return node;
  };
  // The video offer goes in before the spin offer, which makes the latter the later sibling in the
  // place they share.
  AddWatchVideo(holder(left, "ButtonWatchVideo"), position);
  AddSpin(holder(left, "ButtonSpin"), position);
  AddFlipCard(holder(right, "ButtonFlipCard"), position);
}

}  // namespace patience
