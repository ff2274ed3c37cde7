/*
 * Draws suit symbols by combining an outline, chosen by cut and suit, with a finish that decides
 * how the surface is painted. DrawBigSuit bundles the outline and colour into a Symbol, scales the
 * canvas and calls the finish from a table; DrawSmallSuit goes the same way with the finish forced
 * to flat. The finishes work in the outline's own units about the origin and build up layers, with
 * clipping to keep decoration inside the shape. All three tables are indexed by enum value, so
 * they must follow the order in the header.
 */
#include "faces/suits.h"

#include "drawing/ornaments.h"
#include "drawing/shapes.h"

namespace patience::art {
namespace {

// Nominal height of the outlines, by which a requested height is divided to get the scale.
constexpr double kOutlineHeight = 100;

// By cut, then by suit.
constexpr std::string_view kOutlines[][4] = {
    {"M0-50C12-30 45-14 45 11C45 33 17 39 5 22C6 36 10 44 19 50H-19C-10 44-6 36-5 22C-17 39-45 "
     "33-45 11C-45-14-12-30 0-50Z",
     "M0 48C-12 27-47 6-47-20C-47-50-9-55 0-25C9-55 47-50 47-20C47 6 12 27 0 48Z",
     "M9-8A22 22 0 1 0-9-8L-7-4A22.5 22.5 0 1 0-4 17C-5 34-9 44-18 50H18C9 44 5 34 4 17A22.5 22.5 "
     "0 1 0 7-4Z",
     "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z"},
    {"M-5-47Q0-52 5-47C20-30 47-16 47 9C47 32 21 38 7 26L15 43Q17 50 10 50H-10Q-17 50-15 43L-7 "
     "26C-21 38-47 32-47 9C-47-16-20-30-5-47Z",
     "M-6 44C-24 29-48 11-48-16C-48-48-12-54 0-29C12-54 48-48 48-16C48 11 24 29 6 44Q0 49-6 44Z",
     "M12-8A22.5 22.5 0 1 0-12-8L-11-5A22.5 22.5 0 1 0-5 23L-14 43Q-16 50-9 50H9Q16 50 14 43L5 "
     "23A22.5 22.5 0 1 0 11-5Z",
     "M-7-46Q0-54 7-46L39-7Q44 0 39 7L7 46Q0 54-7 46L-39 7Q-44 0-39-7Z"},
    {"M0-51C5-22 44-16 44 11C44 33 15 38 4 18C4 36 11 46 24 50H-24C-11 46-4 36-4 18C-15 38-44 "
     "33-44 11C-44-16-5-22 0-51Z",
     "M0 51C-6 22-46 10-46-21C-46-51-6-55 0-20C6-55 46-51 46-21C46 10 6 22 0 51Z",
     "M0-51C22-42 28-19 6-3C24-20 43-9 49 11C38 35 13 36 4 15C4 35 10 46 22 50H-22C-10 46-4 35-4 "
     "15C-13 36-38 35-49 11C-43-9-24-20-6-3C-28-19-22-42 0-51Z",
     "M0-51Q12-16 42 0Q12 16 0 51Q-12 16-42 0Q-12-16 0-51Z"},
    {"M0-50L45 1V19L32 32H17L5 22L17 50H-17L-5 22L-17 32H-32L-45 19V1Z",
     "M0 48L-46-5V-28L-31-44H-16L0-26L16-44H31L46-28V-5Z",
     "M-9-50H9L21-38V-21L7-5L20-9H36L48 3V20L36 32H19L5 19L16 50H-16L-5 19L-19 32H-36L-48 "
     "20V3L-36-9H-20L-7-5L-21-21V-38Z",
     "M0-50L40 0L0 50L-40 0Z"},
};

// One symbol being painted about the origin.
struct Symbol {
  // A reference, so a Symbol must not outlive the drawing call that made it.
  Svg& svg;
  std::string_view outline;
  Colour colour;

  void Solid() const { svg.Path(outline, Fill(colour)); }
  void Shaded() const {
    svg.Path(outline,
             Fill(svg.Radial({{0, colour.Lighter(0.24)}, {0.55, colour}, {1, colour.Darker(0.25)}},
                             {0.35, 0.28}, 0.75)));
  }
  void Within(const Svg::Drawing& draw) const { svg.Clipped(outline, draw); }
  // The stroke is centred on the outline, so 2.25 units of it lie outside the shape. It comes
  // after the clipped layers, which would otherwise paint over its inner half.
  void Rim() const { svg.Path(outline, Stroke(Foil(svg, kGold), 4.5)); }
  // A line that follows the outline `depth` inside it.
  void InnerLine(Colour line, double depth, double width) const {
    // A stroke straddles the outline and the clip removes its outer half. With depth 6 and width
    // 2.6 the first stroke reaches 8.6 inwards, and the second repaints the outer 6 in the
    // symbol's colour, so a line from 6 to 8.6 remains. Swapping the two would bury the gap.
    Within([&] {
      svg.Path(outline, Stroke(line, 2 * (depth + width)));
      svg.Path(outline, Stroke(colour, 2 * depth));
    });
    // Unclipped, to cover any trace of the line's colour along the edge of the clip.
    svg.Path(outline, Stroke(colour, 1.5));
  }
};

void Flat(const Symbol& symbol) { symbol.Solid(); }

void Gloss(const Symbol& symbol) {
  symbol.Shaded();
  // The ellipse is centred up and to the left and is larger than the symbol, so only its lower
  // right edge shows, as the border of the shine.
  symbol.Within([&] { symbol.svg.Ellipse({-22, -42}, 60, 42, Fill(kWhite, 0.16)); });
}

void Split(const Symbol& symbol) {
  symbol.Solid();
  // Lightens the half left of x = 0.
  symbol.Within([&] { symbol.svg.Rect({-60, -60, 60, 120}, Fill(kWhite, 0.22)); });
}

void Inline(const Symbol& symbol) {
  symbol.Solid();
  symbol.InnerLine(kPaper, 6, 2.6);
}

void Stitched(const Symbol& symbol) {
  symbol.Solid();
  // A copy at 72% carries the stitches, so their distance from the edge varies with the shape,
  // unlike that of InnerLine.
  symbol.svg.Stamp(symbol.outline, {{0, -1}, 0.72}, Stroke(kPaper, 5.5).Dotted(11));
}

void Engraved(const Symbol& symbol) {
  symbol.Solid();
  symbol.Within([&] {
    // Each line climbs 50 units over a width of 100. The range runs past the symbol's 50 units up
    // and down because a slanted line leaves part of the height bare at either side.
    for (double y = -70; y < 70; y += 9) {
      symbol.svg.Path(Line({{-50, y + 25}, {50, y - 25}}), Stroke(kPaper, 2, 0.6));
    }
    // The inner half of this stroke leaves a solid border 6.5 wide around the hatching.
    symbol.svg.Path(symbol.outline, Stroke(symbol.colour, 13));
  });
}

void Gilt(const Symbol& symbol) {
  Gloss(symbol);
  symbol.Rim();
}

void Filigree(const Symbol& symbol) {
  Svg& svg = symbol.svg;
  symbol.Shaded();
  symbol.Within([&] {
    svg.Mirrored([&] {
      svg.Path("M0 24C1 4 12-10 22-6C31-1 25 12 17 9C13 7 15 2 19 3", Stroke(kPaleGold, 2.6));
      svg.Stamp(kLeaf, {{2, -3}, 1.6, 32}, Fill(kPaleGold));
    });
    svg.Stamp(kLeaf, {{0, 2}, 2.4}, Fill(kPaleGold));
  });
  symbol.Rim();
}

void Jewel(const Symbol& symbol) {
  Svg& svg = symbol.svg;
  symbol.Solid();
  symbol.Within([&] {
    // Opacity of the white on each of eight facets. They turn by 45 degrees each and so close the
    // circle; a different count needs a different step.
    constexpr double kLight[] = {0.2, 0.02, 0.12, 0, 0.16, 0.04, 0.22, 0.38};
    double angle = 0;
    for (double light : kLight) {
      // At 80 units the facets reach well beyond the outline, and the clip trims them to it.
      svg.Path(Polygon({{}, Polar(80, angle), Polar(80, angle + 45)}), Fill(kWhite, light));
      angle += 45;
    }
  });
  // The smaller copy covers the point where the facets meet and forms the flat top of the stone.
  svg.Stamp(symbol.outline, {{}, 0.52}, Fill(symbol.colour).Edged(symbol.colour.Lighter(0.5), 3));
  symbol.Rim();
  svg.Stamp(kSparkle, {{-16, -16}, 1.3}, Fill(kWhite));
}

void Starred(const Symbol& symbol) {
  symbol.Shaded();
  symbol.svg.Path(Star(8, 20, 6, {0, -1}), Fill(kPaleGold));
  symbol.svg.Circle({0, -1}, 3.5, Fill(kWhite));
  symbol.Rim();
}

// By finish.
constexpr void (*kFinishes[])(const Symbol&) = {Flat,     Gloss, Split,    Inline, Stitched,
                                                Engraved, Gilt,  Filigree, Jewel,  Starred};

}  // namespace

std::string_view SuitOutline(Cut cut, Suit suit) {
  return kOutlines[static_cast<int>(cut)][static_cast<int>(suit)];
}

void DrawSmallSuit(Svg& svg, const SuitStyle& style, Suit suit, Point centre, double height) {
  // Works on a copy, so the caller's style keeps its finish; the cut and colours carry over.
  SuitStyle solid = style;
  solid.finish = Finish::Flat;
  DrawBigSuit(svg, solid, suit, centre, height);
}

void DrawBigSuit(Svg& svg, const SuitStyle& style, Suit suit, Point centre, double height) {
  const Symbol symbol{svg, SuitOutline(style.cut, suit), IsRed(suit) ? style.red : style.black};
  // A height of 20 gives a scale of 0.2, and the finish shrinks with the outline.
  svg.Group({centre, height / kOutlineHeight},
            [&] { kFinishes[static_cast<int>(style.finish)](symbol); });
}

}  // namespace patience::art
