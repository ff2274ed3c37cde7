/*
 * Paints emblems for card backs that are built from geometry, heraldry, objects and card suits.
 * They are centred on the origin and coloured mainly from the livery, like other emblems, and get
 * much of their form by repeating one sector with Around. Roundel and Cog are the local helpers:
 * the first lays an opaque disc that the rest of an emblem is painted on, the second draws a
 * complete gear wheel.
 */
#include "backs/emblems.h"
#include "drawing/ornaments.h"
#include "drawing/shapes.h"
#include "faces/suits.h"

namespace patience::art::emblem {
namespace {

void Roundel(Svg& svg, const Livery& livery, double radius) {
  svg.Circle({}, radius, Fill(livery.ground.Darker(0.25)).Edged(livery.accent, 1));
  // The dotted ring runs 2.2 inside the edge, so the radius must be larger than that.
  svg.Circle({}, radius - 2.2, Stroke(livery.ink, 0.9).Dotted(2.2));
}

void Cog(Svg& svg, Point at, int teeth, Colour metal, Colour hole) {
  // The radius follows the number of teeth, which keeps their spacing at about 6.9 for any size,
  // so that wheels with different counts look as if they fit: 14 teeth give 15.4, 9 give 9.9.
  const double radius = teeth * 1.1;
  svg.Group({at}, [&] {
    svg.Around(teeth, [&] {
      // A tooth stands 2.6 beyond the rim and reaches 1.4 inside it. The wheel's disc, painted
      // next, covers the inner end.
      svg.Rect({-1.7, -radius - 2.6, 3.4, 4}, Fill(metal.Darker(0.1)), 0.6);
    });
    svg.Circle({}, radius, Fill(Foil(svg, metal)));
    svg.Around(5, [&] { svg.Circle({0, -radius * 0.55}, radius * 0.23, Fill(hole)); });
    svg.Circle({}, 1.3, Fill(hole));
  });
}

}  // namespace

void Medallion(Svg& svg, const Livery& livery) {
  // The points above and below come before the roundel, whose disc covers the middle of their
  // bases.
  svg.Around(2, [&] {
    svg.Path("M0-33L9-19H-9Z", Fill(livery.ground.Darker(0.25)).Edged(livery.accent, 0.8));
    svg.Stamp(kLozenge, {{0, -24}, 0.32}, Fill(livery.accent));
  });
  Roundel(svg, livery, 19.5);
  // Turned by 22.5 degrees, half the step between eight leaves, these fill the gaps between the
  // leaves painted over them.
  svg.Around(8, [&] { svg.Stamp(kLeaf, {{}, 1.5, 22.5}, Fill(livery.ink)); });
  svg.Around(8, [&] {
    svg.Stamp(kLeaf, {{}, 1.35}, Fill(livery.accent).Edged(livery.ground, 0.4));
  });
  svg.Circle({}, 3, Fill(livery.ground).Edged(livery.ink, 0.8));
}

void TwinRosettes(Svg& svg, const Livery& livery) {
  // The half turn gives the lower rosette from the upper and the left lily from the right. With
  // centres at 17.5 and a radius of 17, the two circles stay 1 apart.
  svg.Around(2, [&] {
    svg.Group({{0, -17.5}}, [&] {
      svg.Circle({}, 17, Fill(livery.ground).Edged(livery.ink, 0.8));
      DrawGuilloche(svg, 10, 12, 3.6, Stroke(livery.ink, 0.45));
      svg.Path(Star(8, 7, 3), Fill(livery.accent));
    });
    svg.Stamp(kLily, {{18, 0}, 0.55, 90}, Fill(livery.ink));
  });
}

void Mandala(Svg& svg, const Livery& livery) {
  bool odd = false;
  // The largest ring comes first and the others cover its middle.
  for (double scale : {4.8, 3.7, 2.7, 1.9, 1.2}) {
    odd = !odd;
    // The mix rises from 0.14 in the outer ring to 0.86 in the inner, so the petals stand out more
    // towards the centre.
    const Colour petal = livery.ground.Mix(odd ? livery.accent : livery.ink, 1.1 - scale / 5);
    svg.Around(12, [&] {
      // Alternate rings turn by 15 degrees, half the step of twelve petals, to show between their
      // neighbours. Dividing the edge by the scale cancels the stamp's enlargement, so the lines
      // stay 0.5 wide.
      svg.Stamp(kLeaf, {{}, scale, odd ? 0.0 : 15.0},
                Fill(petal).Edged(livery.accent, 0.5 / scale));
    });
  }
  svg.Circle({}, 3.4, Fill(livery.ground).Edged(livery.ink, 1));
}

void Compass(Svg& svg, const Livery& livery) {
  Roundel(svg, livery, 19);
  // The small diagonal points come first, so the four main ones lie over them.
  for (const Place& place : {Place{{}, 0.68, 45}, Place{}}) {
    svg.Around(4, [&] {
      // Each point is split down its middle into an accent half and an ink half, which makes it
      // look folded.
      svg.Stamp("M0 0V-25L4-4Z", place, Fill(livery.accent));
      svg.Stamp("M0 0V-25L-4-4Z", place, Fill(livery.ink));
    });
  }
  svg.Around(2, [&] { svg.Stamp(kLily, {{0, -31}, 0.42}, Fill(livery.accent)); });
}

void Shield(Svg& svg, const Livery& livery) {
  constexpr std::string_view kShield = "M0-24Q9-18 18-20V2Q18 18 0 26Q-18 18-18 2V-20Q-9-18 0-24Z";
  svg.Path(kShield, Fill(livery.ground.Darker(0.35)).Edged(Foil(svg, livery.accent), 2));
  svg.Stamp(kLily, {{}, 1.45}, Fill(Foil(svg, livery.accent)));
}

void Crown(Svg& svg, const Livery& livery) {
  Roundel(svg, livery, 23);
  const Ink gold = Foil(svg, livery.accent);
  svg.Path("M-12 7L-16-7L-7 0L0-12L7 0L16-7L12 7ZM-12 8.5H12V12.5H-12Z", Fill(gold));
  for (Point tip : {Point{-16, -7}, {0, -13}, {16, -7}}) svg.Circle(tip, 2, Fill(livery.ink));
  svg.Stamp(kLozenge, {{0, 1.5}, 0.36}, Fill(livery.ground));
}

void FourSuits(Svg& svg, const Livery& livery) {
  svg.Path("M0-35L26 0L0 35L-26 0Z", Fill(livery.ink).Edged(livery.accent, 1.4));
  constexpr Point kPlaces[] = {{0, -15}, {11.5, 0}, {0, 14}, {-11.5, 0}};
  // The suit's enum value is the index, so the values must run from 0 to 3 and the places must
  // keep the same order.
  for (Suit suit : kSuits) DrawSmallSuit(svg, {}, suit, kPlaces[static_cast<int>(suit)], 14);
}

void Gem(Svg& svg, const Livery& livery) {
  svg.Path(Rays(18, 60), Fill(livery.ink, 0.12));
  svg.Path("M-11-15H11L21-4L0 22L-21-4Z", Fill(livery.accent));
  // Light facets, then the shade on the right, then the lines: the translucent layers tint the
  // stone, and the lines stay crisp by coming last.
  svg.Path("M-11-15L-8-4H-21ZM0-15L8-4H-8ZM-8-4H8L0 22Z", Fill(kWhite, 0.45));
  svg.Path("M11-15L21-4L0 22L8-4Z", Fill(livery.ground, 0.3));
  svg.Path("M-11-15H11L21-4L0 22L-21-4ZM-21-4H21M-11-15L-8-4L0 22L8-4L11-15M-8-4L0-15L8-4",
           Stroke(livery.ink, 0.7));
  for (const Place& glint : {Place{{14, -22}, 0.55}, {{-16, 18}, 0.4}, {{-12, -27}, 0.28}}) {
    svg.Stamp(kSparkle, glint, Fill(kWhite));
  }
}

void Anchor(Svg& svg, const Livery& livery) {
  Roundel(svg, livery, 23);
  // The path is stroked and not filled, so the disc becomes the anchor's ring.
  svg.Path(Disc({0, -13}, 3) + "M0-10V15M-7-5H7M-12 5Q-10 14 0 15Q10 14 12 5",
           Stroke(livery.ink, 2.4));
  svg.Mirrored([&] { svg.Path("M13 1L15.5 8L8.5 6.5Z", Fill(livery.ink)); });
}

void Key(Svg& svg, const Livery& livery) {
  svg.Ellipse({}, 17, 33, Fill(livery.ground.Darker(0.3)).Edged(livery.accent, 0.9));
  svg.Group({{0, -15}}, [&] {
    // Four overlapping rings around one centre form the key's bow.
    svg.Around(4, [&] { svg.Circle({0, -5}, 4, Stroke(livery.accent, 1.9)); });
  });
  svg.Path("M0-5V25M-3-2H3M-2 1.5H2M0 15H7M0 19H4.5M0 23H7", Stroke(livery.accent, 2.4));
}

void RoseWindow(Svg& svg, const Livery& livery) {
  const Colour lead = livery.ground.Darker(0.6);
  svg.Circle({}, 25, Fill(0x2E6AD0).Edged(lead, 1.6));
  svg.Around(12, [&] {
    svg.Circle(Polar(21, 15), 3, Fill(livery.accent).Edged(lead, 0.9));
    // At its widest the pane reaches about 15 degrees to either side, so twelve of them meet edge
    // to edge.
    svg.Path("M0 0L-4.6-17Q-4-22 0-24Q4-22 4.6-17Z", Fill(0xD8384E).Edged(lead, 1));
    svg.Path("M0 0L-3.2-12L0-17L3.2-12Z", Fill(0x4CC8B0).Edged(lead, 0.9));
  });
  // Covers the centre, where the tips of the panes run together.
  svg.Path(Rosette(6, 6, 1.2), Fill(livery.accent).Edged(lead, 1));
}

void Skyscraper(Svg& svg, const Livery& livery) {
  svg.Group({{0, 6}}, [&] { svg.Path(Rays(36, 70), Fill(livery.accent, 0.3)); });
  svg.Circle({0, -6}, 19, Fill(Foil(svg, livery.accent)));
  svg.Path("M-21 42V20H-15V6H-9V-8H-5V-17L0-32L5-17V-8H9V6H15V20H21V42Z",
           Fill(livery.ground).Edged(livery.accent, 0.8));
  // The lines on the steps start 5 below their roofs, for example at 11 under the roof at 6, and
  // need to move with the outline.
  svg.Mirrored([&] { svg.Path("M0-16V42M5-3V42M11 11V42M17 25V42", Stroke(livery.accent, 0.6)); });
}

void Kilim(Svg& svg, const Livery& livery) {
  const Colour wools[] = {livery.ink, livery.ground.Darker(0.55), livery.accent, livery.ground};
  // The middle figure comes last: the figures are 47.6 high but only 44 apart, so it overlaps the
  // other two evenly.
  for (double y : {-44, 44, 0}) {
    // The widest figure comes first, and each smaller one leaves a rim of 3.4 visible.
    for (int steps = 7; steps > 0; --steps) {
      std::string stairs;
      for (int i = 1; i <= steps; ++i) {
        // As one rectangle of the set grows wider, it grows lower, and together they form a
        // stepped diamond. For two steps the halves are 3.4 by 6.8 and 6.8 by 3.4, a stubby cross.
        const Point half{3.4 * i, 3.4 * (steps + 1 - i)};
        stairs += Polygon({{-half.x, y - half.y},
                           {half.x, y - half.y},
                           {half.x, y + half.y},
                           {-half.x, y + half.y}});
      }
      // The colours repeat after four sizes: 7 and 3 take the ink, 5 and 1 the accent.
      svg.Path(stairs, Fill(wools[(steps + 1) % 4]));
    }
  }
}

void Knot(Svg& svg, const Livery& livery) {
  svg.Circle({}, 24, Fill(livery.ground));
  svg.Circle({}, 15, Stroke(livery.ink, 2));
  svg.Around(4, [&] {
    constexpr std::string_view kLoop = "M-9 9C14 2 10-15 0-25C-10-15-14 2 9 9";
    // The wider dark stroke leaves 0.8 on either side of the bright one. As both are drawn before
    // the next turn, a later loop seems to pass over an earlier one.
    svg.Path(kLoop, Stroke(livery.ground.Darker(0.4), 3.6));
    svg.Path(kLoop, Stroke(livery.accent, 2));
  });
}

void Clockwork(Svg& svg, const Livery& livery) {
  Cog(svg, {-5, 1}, 14, livery.accent, livery.ground);
  // Its centre is 27.8 from the large wheel's. The two radii and one tooth make 27.9, so the teeth
  // just reach the other's rim; moving or resizing a wheel breaks this.
  Cog(svg, {12, -21}, 9, livery.ink, livery.ground);
  Cog(svg, {13, 23}, 9, livery.ink, livery.ground);
  Cog(svg, {-14, -27}, 6, livery.accent, livery.ground);
  Cog(svg, {-15, 28}, 6, livery.accent, livery.ground);
}

void Sweetheart(Svg& svg, const Livery& livery) {
  const std::string_view heart = SuitOutline(Cut::Plump, Suit::Heart);
  // The dots straddle the outline, and the fill that follows hides their inner halves, leaving a
  // scalloped lace edge.
  svg.Stamp(heart, {{}, 0.43}, Stroke(livery.ink, 14).Dotted(13));
  svg.Stamp(heart, {{}, 0.43}, Fill(livery.ink));
  DrawBigSuit(svg, {.cut = Cut::Plump, .finish = Finish::Stitched, .red = livery.accent},
              Suit::Heart, {}, 36);
}

void Quilt(Svg& svg, const Livery& livery) {
  ForGrid({-14, -27, 28, 54}, {27, 27}, 0, [&](Point at, int column, int row) {
    const bool odd = (column + row) & 1;
    svg.Group({at}, [&] {
      // Only odd blocks get a dark square; the even ones let the card's ground show, which makes
      // the chequered pattern.
      if (odd) svg.Rect({-13.5, -13.5, 27, 27}, Fill(livery.ground.Darker(0.3)));
      svg.Around(4, [&] {
        svg.Path("M0 0V-6L6-12V-6Z", Fill(livery.ink));
        svg.Path("M0 0L6-6H12L6 0Z", Fill(odd ? livery.ground.Lighter(0.35) : livery.accent));
      });
    });
  });
}

void LaurelSpade(Svg& svg, const Livery& livery) {
  // The spade has the dark colour of the ground, so this glow behind it is what makes it stand
  // out.
  DrawGlow(svg, {}, 36, livery.accent, 0.45);
  DrawWreath(svg, 21.5, Fill(livery.accent));
  DrawBigSuit(svg, {Cut::Gothic, Finish::Filigree, livery.ground}, Suit::Spade, {0, -3}, 34);
  svg.Around(2, [&] { svg.Stamp(kSparkle, {{0, -31}, 0.45}, Fill(livery.accent)); });
}

}  // namespace patience::art::emblem
