/*
 * Builds the simple parts of a screen as nodes: the helpers add a child through Group, give it a
 * picture, text or layout, and return a reference that the caller can adjust further. Rounded
 * shapes are small white SVG pictures, sliced so that their corners keep their size while the
 * middle stretches, and the image's colour tints them.
 */
#include "engine/ui/kit/kit.h"

namespace patience::kit {
namespace {

constexpr float kShadowBlur = 10;
constexpr float kShadowDrop = 6;
constexpr float kShadowReach = 24;

/// A white rounded square, `margin` inside a picture that is sliced `border` from its edges.
Sprite RoundedSquare(float corner, float margin, float border, std::string_view paint,
                     std::string_view definitions = "") {
  // The 4 units between the two borders are the part that stretches: a border of 16 gives a
  // picture 36 wide.
  const float side = 2 * border + 4;
  return Sprite::FromSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )"
                  R"(viewBox="0 0 {0} {0}">{1}<rect x="{2}" y="{2}" width="{3}" height="{3}" )"
                  R"(rx="{4}" {5}/></svg>)",
                  side, definitions, margin, side - 2 * margin, corner, paint),
      Insets::All(border));
}

Node& Stack(Node& parent, const Place& place, StackLayout::Axis axis, float spacing) {
  Node& stack = Group(parent, place);
  stack.Add<StackLayout>(axis, spacing);
  return stack;
}

}  // namespace

void Put(Node& node, const Place& place) {
  node.anchorMin = place.anchorMin;
  node.anchorMax = place.anchorMax;
  node.anchoredPosition = place.position;
  node.sizeDelta = place.sizeDelta;
}

Node& Group(Node& parent, const Place& place, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  Put(node, place);
  return node;
}

Node& Row(Node& parent, const Place& place, float spacing) {
  return Stack(parent, place, StackLayout::Axis::Horizontal, spacing);
}

Node& Column(Node& parent, const Place& place, float spacing) {
  Node& column = Stack(parent, place, StackLayout::Axis::Vertical, spacing);
  // A column placed without a height grows with its children. Wide(0) has meeting anchors and no
  // height, so it fits; Fill() also has a zero delta, but its anchors span the parent, so it keeps
  // the parent's height.
  column.Get<StackLayout>()->fitContent =
      place.sizeDelta.y == 0 && place.anchorMin.y == place.anchorMax.y;
  return column;
}

Image& Picture(Node& parent, const Place& place, const Sprite& sprite, Color tint) {
  auto& image = Group(parent, place).Add<Image>(sprite, tint);
  image.fit = Image::Fit::Contain;
  return image;
}

Image& Picture(Node& parent, const Place& place, std::string_view sprite, Color tint) {
  return Picture(parent, place, Sprite(sprite), tint);
}

Image& Icon(Node& parent, const Place& place, std::string_view icon, Color color) {
  return Picture(parent, place, fmt::format("icons/{}", icon), color);
}

Image& Box(Node& parent, const Place& place, Color color, float corner) {
  auto& image = Group(parent, place).Add<Image>(Sprite(), color);
  image.solid = corner <= 0;
  if (!image.solid) image.sprite = RoundedSquare(corner, 0, corner, R"(fill="#fff")");
  return image;
}

Image& Outline(Node& parent, const Place& place, Color color, float corner, float width) {
  const auto paint = fmt::format(R"(fill="none" stroke="#fff" stroke-width="{}")", width);
  // A stroke lies half on each side of its path, so the path moves in by half the width and its
  // radius shrinks by as much. Corner 16 and width 4 give an inset of 2 and a radius of 14, and
  // the outer edge still has radius 16.
  const Sprite ring =
      RoundedSquare(std::max(corner - width / 2, 0.f), width / 2, std::max(corner, width), paint);
  return Group(parent, place).Add<Image>(ring, color);
}

Image& Shadow(Node& parent, const Place& place, float corner) {
  const auto blur = fmt::format(R"(<filter id="b" x="-1" y="-1" width="3" height="3">)"
                                R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                                kShadowBlur);
  Node& node = Group(parent, place);
  node.ignoreLayout = true;
  // The node grows by 24 on each side, the margin that the picture leaves round its square, so the
  // square itself matches `place` before it drops by 6.
  node.sizeDelta += 2 * kShadowReach;
  node.anchoredPosition.y -= kShadowDrop;
  // The raw string needs its own delimiter, since the filter's url ends in a bracket and a quote,
  // which would close a plain one.
  return node.Add<Image>(RoundedSquare(corner, kShadowReach, 2 * kShadowReach,
                                       R"svg(fill="#fff" filter="url(#b)")svg", blur),
                         kBlack.WithAlpha(0.35f));
}

Node& Sheet(Node& parent, const Place& place, float corner) {
  Node& sheet = Group(parent, place, "Sheet");
  Shadow(sheet, place::Fill(), corner);
  Box(sheet, place::Fill(), theme::kPaper, corner).node().ignoreLayout = true;
  // Even without listeners the area keeps the pointer from what is drawn behind the sheet; a press
  // can only bubble up to the sheet's ancestors.
  sheet.Add<PointerArea>();
  return sheet;
}

Image& Divider(Node& parent, const Place& place) {
  Image& rule = Box(parent, place, theme::kRule);
  rule.onWholePixels = true;
  return rule;
}

Node& RedDot(Node& parent, Vec2 offset) {
  Node& dot = Box(parent, place::TopRight(offset.x, offset.y, 22, 22), kWhite, 11).node();
  dot.name = "RedDot";
  dot.ignoreLayout = true;
  Box(dot, place::Fill(2), Color::Hex(0xE53935), 9);
  return dot;
}

Text& Label(Node& parent, const Place& place, const TextOptions& options) {
  auto& label = Group(parent, place).Add<Text>();
  label.text = options.term.empty() ? options.text : Tr(options.term);
  label.fontSize = options.size;
  label.color = options.color;
  label.weight = options.bold ? FontWeight::Bold : FontWeight::Regular;
  label.align = options.align;
  label.shadow = options.shadow;
  label.sharedTerms = options.shared;
  return label;
}

SharedTerms ShareSize(std::vector<std::string> terms) {
  return std::make_shared<const std::vector<std::string>>(std::move(terms));
}

Text& Paragraph(Node& column, const TextOptions& options) {
  Text& paragraph = Label(column, place::Wide(options.size), options);
  paragraph.fitHeight = true;
  return paragraph;
}

}  // namespace patience::kit
