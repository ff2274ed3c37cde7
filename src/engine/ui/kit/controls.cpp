/*
 * Assembles controls out of groups, boxes, icons and labels, and usually adds the component that
 * gives them behaviour. A toggle's look is a function built along with its parts; it holds
 * references to them, so they have to live as long as it may be called. Restyle finds parts again
 * by child index and PaintSwitchTrack by node name, so the order and names set at building must be
 * kept. A vertical Scroll also carries a ScrollIndicator, which reads the view's sizes and
 * position at layout.
 */
#include "engine/anim/tween.h"
#include "engine/ui/kit/kit.h"

namespace patience::kit {
namespace {

// A text button is two boxes: the edge colour shows as the strip that the face leaves free at the
// bottom, and ink colours the icon and the label.
struct Paint {
  Color face, edge, ink;
};

// In the order of `Style`.
constexpr Paint kButtonPaints[] = {
    {theme::kAction, Color::Hex(0x075C36), kWhite},
    {theme::kPaperShade, Color::Hex(0xD3CBB6), theme::kInk},
    {theme::kGold, theme::kGoldEdge, theme::kInk},
    {theme::kVideo, Color::Hex(0x204FA6), kWhite},
    {Color::Hex(0x0E4631), Color::Hex(0x07261B), kWhite},
};
constexpr float kButtonEdge = 5;
// A label keeps this much room inside its pill.
constexpr float kLabelRoom = theme::kGrid;
// A bar's label is nearly as wide as its button, which has no pill.
constexpr float kBarLabelInset = 3;
// In a track of 76 by 44 the 36-unit knob reaches 34 from the middle, which leaves 4 units to the
// track's end, as much as above and below it.
constexpr float kSwitchKnobTravel = 16;
constexpr float kRowFeedback = 0.3f;

/// A thin bar along a vertical scroll view's right edge, as long as the share of its content that
/// shows and where that share lies: so a list or a text that goes on below shows that it does. It
/// hides while everything shows.
class ScrollIndicator final : public Component {
 public:
  static constexpr float kWidth = 4, kShortest = 24;
  // Mid grey, which shows on paper and on felt alike.
  static constexpr Color kColor = Color::Hex(0x8C919B, 0.8f);

 private:
  // Needs a parent with a ScrollView that has content, and an Image on its own node; Scroll sets
  // up both before adding it.
  void OnLayout() override {
    const auto* view = node().Parent()->Get<ScrollView>();
    Image& bar = node().Require<Image>();
    const float shown = view->node().Size().y, whole = view->content->Size().y;
    bar.SetEnabled(whole > shown + 1);
    if (!bar.Enabled()) return;
    // A view of 400 over content of 1600 gives 100; over 10000 it would give 16, so the bar stays
    // at 24.
    const float length = std::max(kShortest, shown * shown / whole);
    // A position of 1 is the top and leaves nothing above; halfway down, a bar of 100 in a view of
    // 400 has 150 above it.
    const float above = (1 - Clamp01(view->NormalizedPosition().y)) * (shown - length);
    node().sizeDelta.y = length;
    // The position is that of the bar's centre, with y growing upward: 150 above and half of 100
    // give -200.
    node().anchoredPosition.y = -above - length / 2;
  }
  std::unique_ptr<Component> Duplicate() const override {
    return std::make_unique<ScrollIndicator>(*this);
  }
};

/// Fills the switch's place with its track and knob, and answers how to draw a state.
std::function<void(bool)> SwitchLook(Node& parent, const Place& place) {
  Image& track = SwitchTrack(parent, place);
  return [&track](bool on) { PaintSwitchTrack(track, on, true); };
}

}  // namespace

Button& BareButton(Node& parent, const Place& place, std::string name) {
  return Group(parent, place, std::move(name)).Add<Button>();
}

Button& TextButton(Node& parent, const Place& place, const ButtonOptions& options) {
  const Paint& paint = kButtonPaints[static_cast<int>(options.style)];
  Button& button = BareButton(parent, place, options.name);
  // The edge must be child 0 and the face child 1, because Restyle reaches them by index; added
  // later, the face also covers the edge.
  Box(button.node(), place::Fill(), paint.edge, theme::kButtonCorner);
  Node& face =
      Box(button.node(), place::Fill(0, 0, 0, kButtonEdge), paint.face, theme::kButtonCorner)
          .node();
  const std::string icon =
      options.icon.empty() && options.style == Style::Video ? "video" : options.icon;
  if (!icon.empty()) Icon(face, place::Left(36, 0, 36, 36), icon, paint.ink);
  Label(face, place::Fill(icon.empty() ? 12 : 60, 2, icon.empty() ? 12 : 16, 2),
        {.term = options.term,
         .text = options.text,
         .size = options.size,
         .color = paint.ink,
         .bold = true,
         .shared = options.shared});
  return button;
}

void Restyle(Button& button, Style style) {
  const Paint& paint = kButtonPaints[static_cast<int>(style)];
  Node& face = button.node().Child(1);
  button.node().Child(0).Require<Image>().color = paint.edge;
  face.Require<Image>().color = paint.face;
  for (Node* child : face.Children()) {
    if (auto* icon = child->Get<Image>()) icon->color = paint.ink;
  }
  LabelOf(button).color = paint.ink;
}

Button& IconButton(Node& parent, const Place& place, std::string name, std::string_view icon,
                   Color color) {
  Button& button = BareButton(parent, place, std::move(name));
  button.feedback = 3;
  Icon(button.node(), place::Sized(40, 40), icon, color);
  return button;
}

Button& BarButton(Node& parent, const Place& place, std::string name, std::string_view icon,
                  std::string term, SharedTerms shared) {
  Button& button = BareButton(parent, place, std::move(name));
  button.feedback = 2;
  Icon(button.node(), place::Center(0, 14, 44, 44), icon);
  Place strip = place::Wide(26, kBarLabelInset);
  strip.position.y = -25;
  Label(button.node(), strip,
        {.term = std::move(term), .size = 20, .color = kWhite, .shared = std::move(shared)});
  return button;
}

Text& LabelOf(const Component& control) { return control.node().Require<Text>(); }

Image& SwitchTrack(Node& parent, const Place& place) {
  Image& track = Box(parent, place, theme::kRule, 22);
  track.node().name = "SwitchBG";
  // The knob starts at the left, as for off, and PaintSwitchTrack looks it up by this name.
  Box(track.node(), place::Center(-kSwitchKnobTravel, 0, 36, 36), kWhite, 18).node().name =
      "ImageSwitch";
  return track;
}

void PaintSwitchTrack(Image& track, bool on, bool eased) {
  track.color = on ? theme::kAction : theme::kSwitchOff;
  Node& knob = *track.node().FindChild("ImageSwitch");
  const float x = on ? kSwitchKnobTravel : -kSwitchKnobTravel;
  // A slide still under way would go on moving the knob after it is placed, or pull against the
  // new one.
  tween::Kill(knob);
  if (eased) {
    tween::MoveAnchoredX(knob, x, 0.12f).SetRealTime();
  } else {
    knob.anchoredPosition = {x, 0};
  }
}

SharedTerms ShareTabSize(const std::vector<Tab>& tabs) {
  std::vector<std::string> terms;
  for (const Tab& tab : tabs) terms.push_back(tab.term.empty() ? tab.text : tab.term);
  return ShareSize(std::move(terms));
}

std::function<void(bool on)> TabFace(Node& segment, const Tab& tab, SharedTerms shared) {
  constexpr float kThumbInset = 4;
  Image& thumb =
      Box(segment, place::Fill(kThumbInset), theme::kAction, theme::kButtonCorner - kThumbInset);
  Image* icon = tab.icon.empty() ? nullptr : &Icon(segment, place::Left(48, 0, 32, 32), tab.icon);
  const float inset = kThumbInset + kLabelRoom;
  Text& label = Label(segment, place::Fill(icon ? 72 : inset, 4, icon ? 24 : inset, 4),
                      {.term = tab.term,
                       .text = tab.text,
                       .size = theme::kSmallText,
                       .bold = true,
                       .shared = std::move(shared)});
  // The icon pointer is copied, because it may be null and the variable itself ends with this
  // call; the thumb and the label belong to their nodes and are held by reference.
  return [&thumb, icon, &label](bool on) {
    thumb.SetEnabled(on);
    label.color = on ? kWhite : theme::kQuietInk;
    if (icon) icon->color = label.color;
  };
}

std::vector<Toggle*> Tabs(Node& parent, const Place& place, const std::vector<Tab>& tabs) {
  Node& bar = Box(parent, place, theme::kPaperShade, theme::kButtonCorner).node();
  auto& group = bar.Add<ToggleGroup>();
  std::vector<Toggle*> toggles;
  const SharedTerms shared = ShareTabSize(tabs);
  for (const Tab& tab : tabs) {
    // The number of toggles made so far serves as the index: the third of four tabs spans 0.5 to
    // 0.75 of the bar.
    const float from = float(toggles.size()) / tabs.size(), to = from + 1.f / tabs.size();
    auto& toggle = Group(bar, {{from, 0}, {to, 1}}, tab.name).Add<Toggle>();
    toggle.look = TabFace(toggle.node(), tab, shared);
    // Drawn as off at once, so that a tab's face is right even if setting it to off changes
    // nothing.
    toggle.look(false);
    toggle.minimumSize.x = 0;
    toggle.SetGroup(group);
    // True only in the first round, so push_back has to stay after this and after the anchors are
    // worked out.
    toggle.SetIsOn(toggles.empty());
    toggles.push_back(&toggle);
  }
  return toggles;
}

Toggle& Switch(Node& parent, const Place& place, std::string name) {
  auto& toggle = Group(parent, place, std::move(name)).Add<Toggle>();
  toggle.look = SwitchLook(toggle.node(), place::Sized(76, 44));
  return toggle;
}

Node& LabelledRow(Node& column, const RowOptions& options, float room) {
  Node& row = Group(column, place::Wide(theme::kRowHeight), options.name);
  const bool hasIcon = !options.icon.empty();
  if (hasIcon) Icon(row, place::Left(20, 0, 36, 36), options.icon, theme::kAction);
  Label(row, place::Fill(hasIcon ? 56 : 0, 4, room + theme::kGrid, 4),
        {.term = options.term, .align = TextAlign::Left});
  return row;
}

Toggle& ToggleRow(Node& column, const RowOptions& options) {
  // The toggle sits on the row itself and not on the switch, and the 76 units kept free are the
  // switch's own width.
  auto& toggle = LabelledRow(column, options, 76).Add<Toggle>();
  toggle.feedback = kRowFeedback;
  toggle.look = SwitchLook(toggle.node(), place::Right(-38, 0, 76, 44));
  return toggle;
}

ListRowParts ListRow(Node& column, const RowOptions& options) {
  // The 200 holds the chevron's 28, a gap of 8 and the value's 164.
  Node& row = LabelledRow(column, options, 200);
  auto& button = row.Add<Button>();
  button.feedback = kRowFeedback;
  Icon(row, place::Right(-14, 0, 28, 28), "chevron_right", theme::kQuietInk);
  return {button,
          Label(row, place::Right(-118, 0, 164, 56),
                {.size = theme::kSmallText, .color = theme::kQuietInk, .align = TextAlign::Right})};
}

Text& CoinPill(Node& parent, const Place& place) {
  Node& pill = Box(parent, place, kBlack.WithAlpha(0.4f), 24).node();
  pill.name = "CoinPill";
  Picture(pill, place::Left(20, 0, 44, 44), "items/coin").node().name = "Coin";
  Text& count =
      Label(pill, place::Fill(46, 0, 12, 0), {.text = "0", .color = kWhite, .bold = true});
  // A label wraps before it shrinks, which would break a long count over two lines.
  count.wrap = false;
  return count;
}

Slider& ProgressBar(Node& parent, const Place& place, Color fill, Color track) {
  constexpr float kCorner = 16;
  Node& bar = Box(parent, place, track, kCorner).node();
  return bar.Add<Slider>(Box(bar, place::Fill(), fill, kCorner));
}

Slider& DragSlider(Node& parent, const Place& place, std::string name) {
  Node& slider = Group(parent, place, std::move(name));
  Box(slider, place::Wide(10), theme::kRule, 5);
  Image& fill = Box(slider, place::Wide(10), theme::kAction, 5);
  Node& handle = Box(slider, place::Left(0, 0, 36, 36), theme::kAction, 18).node();
  // Insets of 5 leave a white disc of 26, whose corner is half of that, inside a ring of the
  // action colour.
  Box(handle, place::Fill(5), kWhite, 13);
  return slider.Add<Slider>(fill, &handle);
}

TextField& TextInput(Node& parent, const Place& place, std::string name, int characterLimit) {
  Node& box = Box(parent, place, kWhite, theme::kButtonCorner).node();
  box.name = std::move(name);
  Outline(box, place::Fill(), theme::kAction, theme::kButtonCorner);
  Text& label = Label(box, place::Fill(16, 4, 16, 4), {.size = theme::kTitleText});
  auto& field = box.Add<TextField>(label, Box(box, place::Sized(3, 36), theme::kAction).node());
  field.characterLimit = characterLimit;
  return field;
}

ScrollView& Scroll(Node& parent, const Place& place, bool horizontal) {
  Node& view = Group(parent, place, "Scroll");
  view.Add<Mask>();
  // A vertical view's content is anchored along the top edge, a horizontal one's along the left.
  // With the pivot at the upper left, it grows down or to the right and its start stays put.
  Node& content = Group(view, {{0, horizontal ? 0 : 1}, {horizontal ? 0 : 1, 1}}, "content");
  content.pivot = {0, 1};
  auto& scroll = view.Add<ScrollView>(&content);
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  if (!horizontal) {
    // The bar belongs to the view and not to the content, or it would scroll away; its height of 0
    // is replaced at layout.
    Node& bar =
        Box(view, place::TopRight(-ScrollIndicator::kWidth / 2, 0, ScrollIndicator::kWidth, 0),
            ScrollIndicator::kColor, ScrollIndicator::kWidth / 2)
            .node();
    bar.name = "ScrollIndicator";
    bar.ignoreLayout = true;
    bar.Add<ScrollIndicator>();
  }
  return scroll;
}

Node& ScrollColumn(Node& parent, const Place& place, float spacing) {
  // The view reaches a little beyond its place, so that the mask spares a row that swells.
  Node& content = *Scroll(parent, place).content;
  content.Parent()->sizeDelta.x += 2 * theme::kGrid;
  // Moves the content in by what the view gained at each side, so the rows stay as wide as the
  // place asked for.
  content.SetOffsets({theme::kGrid, 0}, {-theme::kGrid, 0});
  content.Add<StackLayout>(StackLayout::Axis::Vertical, spacing).fitContent = true;
  return content;
}

}  // namespace patience::kit
