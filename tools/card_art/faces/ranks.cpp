/*
 * Draws rank marks as pen strokes along stored centre lines instead of using a font. DrawRank
 * looks up the glyph, works out how much room the pen, serifs and slant need, and builds one
 * transform that fits the mark to the wanted height and a limited width. Inside that transform
 * CentreLines picks the path for the type's skeleton and Write strokes it, several times over for
 * a broad nib.
 */
#include "faces/ranks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/shapes.h"

namespace patience::art {
namespace {

// Height of the centre lines alone; the pen reaches beyond them at top and bottom.
constexpr double kCapHeight = 20;
// The x on the card that a mark should not pass, not a width: the room left is this less
// top_left.x.
constexpr double kWidestMark = 30;
// Narrower glyphs are centred in a slot of this width, so single marks line up in the corner.
constexpr double kNarrowMark = 15;

// Centre lines from x = 0 to `width` and from y = 0 to the cap height. Without a curled form the
// round one serves.
struct Glyph {
  // Used for the fitting in all three skeletons and not measured from the paths, so it must be
  // kept in step with them.
  double width;
  std::string_view round;
  std::string_view chamfered;
  std::string_view curled;
  // Appended to the chosen path as it is, so it must start with a move command.
  std::string_view serifs;
};

// Ordered by rank from the ace, so rank r is at r - 1. The tenth entry holds both digits, hence
// its width of 23.
constexpr std::array<Glyph, 13> kGlyphs{{
    {16, "M0 20L7.4 0H8.6L16 20M3 14H13", "M0 20V7L6 0H10L16 7V20M0 13H16",
     "M0 20C4 19 5 8 9.5 0L15 20M4.5 13.5H13", "M-1 20H3M13 20H17"},
    {13, "M.5 4.8C1-1.6 12.5-1.8 12.5 5.3C12.5 10.5 4 14 .5 20H13",
     "M0 3.5L3 0H10L13 3V8L0 15.5V20H13",
     "M1.5 6C-1-1.5 12.5-2.3 12.5 5C12.5 11 3 13 .5 20C4 16.5 10 23 13 18", "M13 20V17"},
    {13,
     "M.8 3.6C2.5-1.4 12.2-1.4 12.2 4.8C12.2 8 9 9.5 6 9.5C10 9.5 13 11 13 14.6C13 21.6 1.5 21.6 0 "
     "16",
     "M0 3L3 0H10L13 3V7L10 9.8H6H10L13 12.6V17L10 20H3L0 17",
     "M1 0H12L5.5 8C15.5 7 15.5 20 6 20C3.5 20 1.5 19 0 17", ""},
    {14.5, "M11 20V0H9.8L0 13.6V14.6H14.5", "M2.5 0L0 14H14.5M11 6V20",
     "M7 0C6 6 3 11 0 14.5H14.5M11 7.5V20", "M8 20H14"},
    {13, "M11.8 0H2.3L1.4 8.8H3C7 6.2 13 7.6 13 13.5C13 21.4 2 21.8 .2 16.4",
     "M12 0H.5V8.5H10L13 11.5V17L10 20H3L0 17",
     "M12.5 0C9 1 6 .5 3 0L1.5 8.5C16 4.5 16 20 6 20C3.5 20 1.5 19 0 17.5", ""},
    {13, "M11.6 2C7-2.5 0 0 0 11.5C0 18 3 20 6.6 20C15 20 15.2 7.8 6.8 7.8C3.5 7.8 .8 10 .2 13",
     "M11 0H3L0 3V17L3 20H10L13 17V11.5L10 8.5H0",
     "M10 0C4 2 0 8 0 13.6C0 22.2 13 22.2 13 13.8C13 7 4 6.5 .6 11", ""},
    {13, "M0 0H13V.8C8.5 7 6 12 4.8 20", "M0 3V0H13V4L5 14V20", "M0 2C3-3 8 3 13 0C8 7 5.5 13 5 20",
     "M0 0V3"},
    {13,
     "M6.5 9.4C-1.2 9.4-1.2 0 6.5 0C14.2 0 14.2 9.4 6.5 9.4C-2.2 9.4-2.2 20 6.5 20C15.2 20 15.2 "
     "9.4 6.5 9.4Z",
     "M3.5 0H9.5L12.5 3V7L9.5 9.7L13 12.6V17L10 20H3L0 17V12.6L3.5 9.7L.5 7V3ZM4 9.7H9", "", ""},
    {13,
     "M1.4 18C6 22.5 13 20 13 8.5C13 2 10 0 6.4 0C-2 0-2.2 12.2 6.2 12.2C9.5 12.2 12.2 10 12.8 7",
     "M2 20H10L13 17V3L10 0H3L0 3V8.5L3 11.5H13",
     "M3 20C9 18 13 12 13 6.4C13-2.2 0-2.2 0 6.2C0 13 9 13.5 12.4 9", ""},
    {23, "M0 3L4 0H4.5V20M17.3 0C9.7 0 9.7 20 17.3 20C24.9 20 24.9 0 17.3 0Z",
     "M.5 3L3.5 0H4.5V20M15 0H20L23 3V17L20 20H15L12 17V3Z", "", "M1 20H7.5"},
    {12, "M11 0V14C11 22 0 22 0 14.8", "M5 0H11.5V17L8.5 20H3L0 17V14",
     "M3 1C6-1 9 .5 12 0C9 4 14 20 5 20C1.5 20-.5 17 .5 14.5", "M7 0H14"},
    {17, "M8.2 0C-2.8 0-2.8 19.6 8.2 19.6C19.2 19.6 19.2 0 8.2 0ZM9.5 13.5L17 21",
     "M4 0H12L16 4V15.5L12 19.5H4L0 15.5V4ZM9.5 13.5L16.5 20.5",
     "M8.2 0C-2.8 0-2.8 19.4 8.2 19.4C19.2 19.4 19.2 0 8.2 0ZM7 13.5C12 13 12 22 18 20.5", ""},
    {14.5, "M.5 0V20M13.5 0L1 12.5M6 8.5L14.5 20", "M.5 0V20M13.5 0V3L7 9.5H1H7L14 16.5V20",
     "M1 0V20M13.5 0C11 6 6 9 1.5 10.5C10 7 9 20 15 20", "M-1 0H3M-1 20H3M11 0H15M12 20H16"},
}};

std::string CentreLines(const Glyph& glyph, const Type& type) {
  std::string lines(glyph.round);
  if (type.skeleton == Skeleton::Chamfered) lines = glyph.chamfered;
  if (type.skeleton == Skeleton::Curled && !glyph.curled.empty()) lines = glyph.curled;
  if (type.serifs) lines += glyph.serifs;
  return lines;
}

void Write(Svg& svg, const std::string& lines, const Type& type, Colour colour) {
  Paint pen = Stroke(colour, type.weight);
  pen.sharp = type.sharp;
  // A broad nib is imitated by five shifted copies. With nib.x = 1.3 they lie at -1.3, -0.65, 0,
  // 0.65 and 1.3, close enough for a 2.4 pen to merge them into one stroke. A nib needs a non-zero
  // x to have an effect.
  const int reach = type.nib.x == 0 ? 0 : 2;
  for (int i = -reach; i <= reach; ++i) {
    svg.Stamp(lines, {{type.nib.x * i / 2, type.nib.y * i / 2}}, pen);
  }
}

}  // namespace

void DrawRank(Svg& svg, const Type& type, int rank, Point top_left, double height, Colour colour) {
  // at() throws std::out_of_range for a rank outside 1 to 13.
  const Glyph& glyph = kGlyphs.at(rank - 1);
  // How far ink reaches from a centre line. The y of a nib may be negative, hence the absolute
  // value; its x is taken as it stands.
  const Point pen{type.weight / 2 + type.nib.x, type.weight / 2 + std::abs(type.nib.y)};
  const double scale_y = height / (kCapHeight + 2 * pen.y);
  const double lean = Sine(type.slant) * kCapHeight / 2;
  // A glyph 12 wide gets (15 - 12) / 2 = 1.5 on each side, and 2.5 with serifs, which stick out
  // past the width.
  const double indent = std::max(0.0, kNarrowMark - glyph.width) / 2 + (type.serifs ? 1 : 0);
  const double breadth = glyph.width + 2 * (pen.x + indent) + lean;
  // Only the width gives way when room is short. A ten in kSans is 23 + 4.2 = 27.2 wide, so with
  // top_left.x = 3 its x scale is held to 27 / 27.2, or 0.993, while the height stays as asked.
  const double scale_x = std::min(scale_y * type.stretch, (kWidestMark - top_left.x) / breadth);
  // SVG applies these from right to left: slant, shift by the margins, scale, then move to the
  // corner. The slant pulls the feet left by 20 tan(slant), about 3.5 at 10 degrees, and the 1.6 *
  // lean, about 2.8, moves the mark back to the right.
  const std::string transform =
      fmt::format("translate({} {}) scale({:.3f} {:.3f}) translate({} {}) skewX({})",
                  Figure(top_left.x), Figure(top_left.y), scale_x, scale_y,
                  Figure(pen.x + indent + 1.6 * lean), Figure(pen.y), Figure(-type.slant));
  const auto write = [&] {
    svg.Transformed(transform, [&] { Write(svg, CentreLines(glyph, type), type, colour); });
  };
  // Square ends and mitres overshoot; cutting them level gives the letters flat heads and feet.
  if (type.sharp) {
    // The clip lies outside the transform, in the card's own units, and spans the full width so
    // that only heads and feet are cut.
    svg.Clipped(RoundedRect({0, top_left.y, svg.Bounds().width, height}, 0), write);
  } else {
    write();
  }
}

}  // namespace patience::art
