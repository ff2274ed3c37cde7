/*
 * Assembles the wheel in two stages. `AddWheel` lays out a blank disc with the rim, hub and
 * pointer as its siblings, so that turning the disc leaves those three still. `PaintSegments` and
 * `LabelSegments` then give the disc its picture and its labels, which are its children and turn
 * with it. Both take their angles from `AngleOf`, and match only when given the same number of
 * segments.
 */
#include "rewards/wheel/wheel_view.h"

#include "rewards/wheel/wheel_rules.h"

namespace patience {
namespace {

constexpr float kDiscRadius = 220;
constexpr float kLabelRadius = 140;

struct Paint {
  const char* inner;
  const char* outer;
};
constexpr Paint kPaints[] = {{"#B487F5", "#6230B4"},
                             {"#5FD39A", "#0A7F4B"},
                             {"#FFB45E", "#D2601A"},
                             {"#6FB1FF", "#2457C2"},
                             {"#FF8A9B", "#C2265A"}};
constexpr int kPaintCount = std::size(kPaints);

/// The point so far from the centre, at an angle clockwise from the top; y is up.
Vec2 Towards(float degrees, float radius) {
  return radius * Vec2{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

std::string DiscSvg(int segments) {
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" )"
                                R"(height="{0}" viewBox="{1} {1} {0} {0}">)",
                                2 * kDiscRadius, -kDiscRadius);
  for (int i = 0; i < kPaintCount; ++i) {
    svg += fmt::format(R"(<radialGradient id="p{}" gradientUnits="userSpaceOnUse" cx="0" cy="0" )"
                       R"(r="{}"><stop offset="0.2" stop-color="{}"/>)"
                       R"(<stop offset="1" stop-color="{}"/></radialGradient>)",
                       i, kDiscRadius, kPaints[i].inner, kPaints[i].outer);
  }
  // Half a segment to one side of the top: each wedge is drawn astride the top and then rotated,
  // so segment 0 is centred there. With five segments the corner is about (129, 178); SVG's y runs
  // down, hence the minus on `corner.y` below.
  const Vec2 corner = Towards(180.f / segments, kDiscRadius);
  for (int i = 0; i < segments; ++i) {
    // With 6 or 11 segments the last would get paint 0, like the first beside it. Paint 2 differs
    // from both its neighbours.
    const bool wouldMatchFirst = i == segments - 1 && i % kPaintCount == 0;
    // The text itself holds a bracket followed by a quote, which would end a raw string that had
    // no delimiter of its own.
    svg += fmt::format(R"svg(<path d="M0 0L{0} {2}A{3} {3} 0 0 1 {1} {2}Z" fill="url(#p{4})" )svg"
                       R"svg(stroke="#FBE08A" stroke-width="4" transform="rotate({5})"/>)svg",
                       -corner.x, corner.x, -corner.y, kDiscRadius,
                       wouldMatchFirst ? 2 : i % kPaintCount, wheel::AngleOf(i, segments));
  }
  return svg + "</svg>";
}

/// A larger heap for a larger share of the best prize.
const char* HeapFor(int value, int best) {
  if (value == best) return "items/coins_large";
  // With a best prize of 200 the mark is 140, so 150 gets the medium heap and 125 the small one.
  return value >= 0.7 * best ? "items/coins_medium" : "items/coins_small";
}

}  // namespace

WheelParts AddWheel(Node& parent, Vec2 centre, float scale) {
  Node& frame = kit::Group(parent, place::Center(centre.x, centre.y, kWheelSize, kWheelSize));
  frame.SetScale(scale);
  Node& disc = kit::Picture(frame, place::Sized(2 * kDiscRadius, 2 * kDiscRadius), Sprite()).node();
  disc.name = "Wheel";
  Node& rim = kit::Picture(frame, place::Fill(), "items/wheel_rim").node();
  kit::Picture(frame, place::Sized(104, 104), "items/wheel_hub");
  kit::Picture(frame, place::Top(0, -18, 64, 88), "items/wheel_pointer");
  return {frame, disc, rim};
}

void PaintSegments(Node& disc, int segments) {
  disc.Require<Image>().sprite = Sprite::FromSvg(DiscSvg(segments));
}

std::vector<Ref<Text>> LabelSegments(Node& disc, const std::vector<int>& values) {
  constexpr float kSegmentsAtFullSize = 6;
  // `values` must not be empty, as there would be no largest one to find.
  const int segments = std::ssize(values), best = std::ranges::max(values);
  // Full size up to six segments, then shrinking to half at twelve.
  const float size = std::min(kSegmentsAtFullSize / segments, 1.f);
  std::vector<Ref<Text>> texts;
  for (int i = 0; i < segments; ++i) {
    const float angle = wheel::AngleOf(i, segments);
    const Vec2 at = Towards(angle, kLabelRadius);
    Node& group = kit::Group(disc, place::Center(at.x, at.y, 0, 0), "Segment");
    // Leans the label outwards, so that it stands upright once the disc has turned by `angle` and
    // brought it to the top.
    group.rotation = -angle;
    kit::Picture(group, place::Center(0, -28 * size, 84 * size, 84 * size),
                 HeapFor(values[i], best));
    Text& text = kit::Label(group, place::Center(0, 34 * size, 148 * size, 56 * size),
                            {.text = std::to_string(values[i]),
                             .size = theme::kHugeText * size,
                             .color = kWhite,
                             .bold = true});
    text.wrap = false;
    text.outline = theme::kInk;
    texts.push_back(text);
  }
  return texts;
}

}  // namespace patience
