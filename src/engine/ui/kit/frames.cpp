/*
 * Builds whole screens from kit parts: Overlay makes a canvas with a dimmed backdrop, Dialog
 * stacks a header, body and footer on a sheet over it, and Page fills its parent under a top bar.
 * Nothing here listens to the close button or the backdrop; the caller gets both in the returned
 * frame. A sheet's easing in is a clip on a helper child, which FinishEaseIn finds by name.
 */
#include "engine/anim/animator.h"
#include "engine/ui/kit/kit.h"

namespace patience::kit {
namespace {

constexpr float kEaseInSeconds = 0.22f;
constexpr const char* kEaseInPlayer = "EaseIn";
constexpr const char* kAppear = "Appear";
constexpr float kFooterGap = 2 * theme::kGrid;

/// Gives the footer a button's height while it has a button to show.
class FooterHeight final : public Component {
  void OnLayout() override {
    const bool used = std::ranges::any_of(node().Children(), &Node::ActiveSelf);
    node().sizeDelta.y = used ? theme::kButtonHeight + 3 * theme::kGrid : 0;
    // The line is half a button above the footer's bottom, as a share of its height: a button of
    // 80 with a grid of 10 would centre at 40 of 110, with 30 free above.
    for (Node* button : node().Children()) button->anchorMin.y = button->anchorMax.y = kButtonLine;
  }

  // The gap is above the buttons.
  static constexpr float kButtonLine =
      theme::kButtonHeight / 2 / (theme::kButtonHeight + 3 * theme::kGrid);
};

void PlayOnAppearing(Node& node, Clip clip) {
  auto& animator = node.Add<Animator>();
  animator.realTime = true;
  animator.Add(kAppear, std::move(clip));
}

}  // namespace

void EaseIn(Node& node) {
  // The clip runs on a child, so that the node's own animator, if any, is the one that is found.
  Node& player = node.AddChild(kEaseInPlayer);
  // Otherwise a stack on the node, such as a dialog sheet's, would give this helper a place among
  // its rows.
  player.ignoreLayout = true;
  // OutBack overshoots full size before it settles, while the opacity is full after half the time.
  PlayOnAppearing(player, Clip()
                              .Scale(node, {{0, 0.88f}, {kEaseInSeconds, 1, Ease::OutBack}})
                              .Opacity(node, {{0, 0}, {kEaseInSeconds / 2, 1}}));
}

void FinishEaseIn(const Node& node) {
  // An ancestor that is still growing scales this node too, so each level up is finished as well.
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const Node* player = at->FindChild(kEaseInPlayer))
      player->Require<Animator>().Play(kAppear, 1);
  }
}

OverlayFrame Overlay(Node& parent, const OverlayOptions& options) {
  Node& root = Group(parent, place::Fill(), options.name);
  root.Add<Canvas>(options.layer, options.order);
  Node& backdrop = Box(root, place::Fill(), options.dim).node();
  backdrop.name = "Backdrop";
  PlayOnAppearing(backdrop, Clip().Opacity(backdrop, {{0, 0}, {kEaseInSeconds / 2, 1}}));
  return {root, backdrop.Add<PointerArea>()};
}

DialogFrame Dialog(Node& parent, const DialogOptions& options) {
  const OverlayFrame overlay =
      Overlay(parent, {.name = options.name, .layer = options.layer, .order = options.order});
  Node& sheet = Sheet(overlay.root, place::Sized(options.width, 0));
  auto& stack = sheet.Add<StackLayout>(StackLayout::Axis::Vertical);
  stack.fitContent = true;
  stack.paddingEnd = theme::kDialogPadding;
  EaseIn(sheet);

  Node& header = Group(sheet, place::Wide(96), "Header");
  Text& title = Label(header, place::Fill(76, 12, 76, 8),
                      {.term = options.title, .size = theme::kTitleText, .bold = true});
  Button& close =
      IconButton(header, place::Right(-48, -2, 64, 64), "Close", "close", theme::kQuietInk);
  Node& body = Column(sheet, place::Wide(0, theme::kDialogPadding));
  Node& footer = Row(sheet, place::Wide(0, theme::kDialogPadding), kFooterGap);
  footer.Add<FooterHeight>();
  return {overlay.root, overlay.backdrop, sheet, title, close, body, footer};
}

Place FooterButton(int count) {
  constexpr float kSingleWidth = 320;
  constexpr float kRoom = theme::kDialogWidth - 2 * theme::kDialogPadding;
  // Two buttons share the room less one gap, three the room less two. The count must be at least
  // 1, and the room is that of the default dialog width, whatever width a dialog was given.
  return place::Sized(count == 1 ? kSingleWidth : (kRoom - kFooterGap * (count - 1)) / count,
                      theme::kButtonHeight);
}

PageFrame Page(Node& parent, std::string name, Color background) {
  Node& root = Group(parent, place::Fill(), std::move(name));
  root.Add<Canvas>(SortingLayer::Panel);
  root.Add<PointerArea>();
  Box(root, place::AlongTop(theme::kTopBarHeight), theme::kFeltDark);
  return {root, Box(root, place::Fill(0, theme::kTopBarHeight, 0, 0), background).node()};
}

}  // namespace patience::kit
