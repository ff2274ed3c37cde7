#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/place.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

// The widget kit: every screen's template is made of these. Each function adds one node to
// `parent` and answers the component that a screen binds. A `term` is looked up in the player's
// language; an `icon` is a name in assets/art/icons.

namespace patience::kit {

// Nodes and layout.

void Put(Node& node, const Place& place);
Node& Group(Node& parent, const Place& place = place::Fill(), std::string name = {});
/// Its children go left to right, centred as a whole.
Node& Row(Node& parent, const Place& place, float spacing = 2 * theme::kGrid);
/// Its children go downward. With a height of 0 it is as tall as they are.
Node& Column(Node& parent, const Place& place, float spacing = 2 * theme::kGrid);

// Pictures and shapes.

/// Keeps the sprite's proportions.
Image& Picture(Node& parent, const Place& place, const Sprite& sprite, Color tint = kWhite);
Image& Picture(Node& parent, const Place& place, std::string_view sprite, Color tint = kWhite);
Image& Icon(Node& parent, const Place& place, std::string_view icon, Color color = kWhite);
/// A filled rectangle. A corner of half its height or more makes a pill or a disc.
Image& Box(Node& parent, const Place& place, Color color, float corner = 0);
Image& Outline(Node& parent, const Place& place, Color color, float corner, float width = 3);
/// The soft shadow of a box at that place; add it before the box.
Image& Shadow(Node& parent, const Place& place, float corner);
/// A sheet of paper with its shadow.
Node& Sheet(Node& parent, const Place& place, float corner = theme::kDialogCorner);
Image& Divider(Node& parent, const Place& place = place::Wide(2));
/// The mark for "something new here", at the parent's upper right corner.
Node& RedDot(Node& parent, Vec2 offset = {-8, -8});

// Texts.

/// The terms, or texts, of the labels that one control shows side by side (a bar's buttons, the
/// segments of a choice, a row of tiles): they are drawn at one size, the largest at which each of
/// them fits its box in every language. See `Text::sharedTerms`.
using SharedTerms = std::shared_ptr<const std::vector<std::string>>;
SharedTerms ShareSize(std::vector<std::string> terms);

struct TextOptions {
  std::string term;
  std::string text;  // in place of a term: a number, or what the screen replaces
  float size = theme::kBodyText;
  Color color = theme::kInk;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  bool shadow = false;  // for light text on a picture
  SharedTerms shared;
};
/// Wraps, then shrinks, to stay within its place.
Text& Label(Node& parent, const Place& place, const TextOptions& options);
/// For a column: as wide as it, and as tall as the text needs.
Text& Paragraph(Node& column, const TextOptions& options);

// Controls.

enum class Style {
  Main,   // the one main action of a dialog
  Plain,  // any other action on paper
  Gold,   // costs or pays coins
  Video,  // starts a video; it gets the play icon
  Dark,   // on felt
};
struct ButtonOptions {
  std::string name;  // plain English, as the lab reports it: "Done", "NewGame"
  std::string term;
  std::string text;
  Style style = Style::Main;
  std::string icon;
  float size = 28;
  SharedTerms shared;
};
/// `LabelOf` finds its text.
Button& TextButton(Node& parent, const Place& place, const ButtonOptions& options);
/// Paints a button made by `TextButton` in another style. It keeps its icon, or lack of one.
void Restyle(Button& button, Style style);
Button& IconButton(Node& parent, const Place& place, std::string name, std::string_view icon,
                   Color color = kWhite);
/// A white icon over a short label, for the bars. A bar keeps `kBarPadding` free at its ends, so
/// that the labels of its end buttons keep their room to the window's edge when they swell.
inline constexpr float kBarPadding = theme::kGrid;
Button& BarButton(Node& parent, const Place& place, std::string name, std::string_view icon,
                  std::string term, SharedTerms shared = {});
/// A button with no look of its own: add pictures and labels to its node.
Button& BareButton(Node& parent, const Place& place, std::string name);
/// The first text on or below a control's node.
Text& LabelOf(const Component& control);

struct Tab {
  std::string name;
  std::string term;
  std::string text;
  std::string icon;  // optional, before the label
};
/// A segmented control; the first tab starts on. Its labels share one size.
std::vector<Toggle*> Tabs(Node& parent, const Place& place, const std::vector<Tab>& tabs);
/// The terms, or texts, of some tabs, for the size that their labels share.
SharedTerms ShareTabSize(const std::vector<Tab>& tabs);
/// The face of one tab, on a segment of a bar of paper shade: a green thumb under white words
/// while it is on, quiet words while it is off. Answers how to draw a state.
std::function<void(bool on)> TabFace(Node& segment, const Tab& tab, SharedTerms shared = {});
Toggle& Switch(Node& parent, const Place& place, std::string name);
/// A switch's track, "SwitchBG", holding its knob, "ImageSwitch", for a control that draws its own
/// state; `PaintSwitchTrack` draws one, eased or at once.
Image& SwitchTrack(Node& parent, const Place& place);
void PaintSwitchTrack(Image& track, bool on, bool eased);

struct RowOptions {
  std::string name;
  std::string term;
  std::string icon;
};
/// For a column on paper: an icon and a label, with `room` units free at the right for a control.
Node& LabelledRow(Node& column, const RowOptions& options, float room);
Toggle& ToggleRow(Node& column, const RowOptions& options);
struct ListRowParts {
  Button& button;
  Text& value;  // quiet, before the chevron
};
ListRowParts ListRow(Node& column, const RowOptions& options);

/// A coin and a count on a dark pill; answers the count.
Text& CoinPill(Node& parent, const Place& place);
Slider& ProgressBar(Node& parent, const Place& place, Color fill = theme::kGold,
                    Color track = theme::kRule);
Slider& DragSlider(Node& parent, const Place& place, std::string name);
TextField& TextInput(Node& parent, const Place& place, std::string name, int characterLimit);

/// A masked scroll view with empty content that hangs from its top (or left) edge.
ScrollView& Scroll(Node& parent, const Place& place, bool horizontal = false);
/// A vertical scroll view whose content is a column; answers that column.
Node& ScrollColumn(Node& parent, const Place& place, float spacing = theme::kGrid);

// Whole screens.

struct OverlayOptions {
  std::string name;
  Color dim = theme::kDim;
  SortingLayer layer = SortingLayer::PopupLayer;
  int order = 0;
};
struct OverlayFrame {
  Node& root;
  /// Covers the screen and keeps the pointer from what is behind; listen to its `onClick` for a
  /// tap outside.
  PointerArea& backdrop;
};
/// A screen of free design over a dimmed backdrop.
OverlayFrame Overlay(Node& parent, const OverlayOptions& options);

struct DialogOptions {
  std::string name;
  std::string title;  // a term; empty for a title that the screen sets
  float width = theme::kDialogWidth;
  SortingLayer layer = SortingLayer::PopupLayer;
  int order = 0;
};
struct DialogFrame {
  Node& root;
  PointerArea& backdrop;
  Node& sheet;  // as tall as its contents; eases in
  Text& title;
  Button& close;  // deactivate its node for a dialog without one
  Node& body;     // a column, inside the padding
  Node& footer;   // a row for buttons; it takes no room while it has none
};
DialogFrame Dialog(Node& parent, const DialogOptions& options);
/// The place of one of `count` buttons side by side in a dialog's footer.
Place FooterButton(int count = 1);

struct PageFrame {
  Node& root;
  Node& body;  // all below the top bar, which shows the page's title and its close button
};
/// A full-screen page for a stacked panel.
PageFrame Page(Node& parent, std::string name, Color background = theme::kPaper);

/// Lets a node grow and fade in whenever it appears, by real time.
void EaseIn(Node& node);
/// Ends the easing in of the node and of all above it, for a caller who must measure it at rest.
void FinishEaseIn(const Node& node);

}  // namespace patience::kit
