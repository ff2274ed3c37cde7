/*
 * Paints the blank face of a card in layers: paper, watermark, ornament, border and edge.
 * DrawFront picks the ornament and the border from two tables indexed by enum value, whose
 * functions share one signature. Ornaments draw around the origin, which DrawFront first moves to
 * the centre of the big suit, while borders work in the coordinates of the whole card.
 */
#include "faces/fronts.h"

#include "card_shape.h"
#include "drawing/ornaments.h"

namespace patience::art {
namespace {

using Layer = void (*)(Svg&, const Front&);

constexpr double kBorderWidth = 3;

// Stands in both tables for None, so DrawFront can call an entry without testing for it.
void Nothing(Svg&, const Front&) {}

// A stroke is centred on its path. Set in by 1.6 and 3 wide, the band covers 0.1 to 3.1 from the
// card's edge.
void Frame(Svg& svg, const Ink& ink) {
  DrawCardShape(svg, kBorderWidth / 2 + 0.1, Stroke(ink, kBorderWidth));
}

void LineBorder(Svg& svg, const Front& front) {
  DrawCardShape(svg, 2.5, Stroke(front.accent, 0.8));
}

void BandBorder(Svg& svg, const Front& front) { Frame(svg, front.accent.Lighter(0.15)); }

void StitchBorder(Svg& svg, const Front& front) {
  DrawCardShape(svg, 2.6, Stroke(front.accent, 1.4).Dotted(2.98));
}

void AirmailBorder(Svg& svg, const Front& front) {
  Frame(svg, svg.Tile({}, {16, 16}, 0.9, [&] {
    // Stripes lie 8 apart and change colour in turn, so the pattern repeats after 16, the width of
    // the tile. Each shifts by 16 over the tile's height, which makes rows join as well. The first
    // and last stripes touch the tile only at a corner, but their width fills the corners that
    // would otherwise show gaps.
    for (int i = 0; i < 5; ++i) {
      svg.Path(Line({{8.0 * i, 0}, {8.0 * i - 16, 16}}),
               Stroke(i % 2 ? front.accent : 0xD8483C, 3));
    }
  }));
}

// The dots reach from 0.2 to 3.6 inside the edge and the line from 0.2 to 2, so the line joins the
// dots along the outside and leaves their inner halves showing as scallops.
void ScallopBorder(Svg& svg, const Front& front) {
  DrawCardShape(svg, 1.9, Stroke(front.accent.Lighter(0.25), 3.4).Dotted(3.99));
  DrawCardShape(svg, 1.1, Stroke(front.accent.Lighter(0.25), 1.8));
}

void DoubleBorder(Svg& svg, const Front& front) {
  DrawCardShape(svg, 1.1, Stroke(front.accent, 1.7));
  DrawCardShape(svg, 3.1, Stroke(front.accent, 0.6));
}

// Draws in the two lower corners, with the origin on the corner and the card towards -x and -y.
void InLowerCorners(Svg& svg, const Svg::Drawing& draw) {
  // The origin goes to the middle of the bottom edge, so that mirroring about x = 0 swaps the two
  // corners. The inner group then moves half a card to the right. The drawing describes the right
  // corner, and the left is its reflection.
  svg.Group({{kCard.Centre().x, kCard.height}}, [&] {
    svg.Mirrored([&] { svg.Group({{kCard.width / 2, 0}}, draw); });
  });
}

void SteppedBorder(Svg& svg, const Front& front) {
  Frame(svg, front.accent);
  InLowerCorners(svg, [&] {
    svg.Path("M-3-18H-5.5V-11H-8V-8H-11V-5.5H-18V-3H-3Z",
             Fill(front.accent).Edged(front.metal, 0.7));
  });
  // Follows the corner pieces so that the metal line is not covered by them.
  DrawCardShape(svg, 2.9, Stroke(front.metal, 0.8));
}

void FoilBorder(Svg& svg, const Front& front) {
  Frame(svg, Foil(svg, front.metal));
  DrawCardShape(svg, 3.2, Stroke(front.accent, 0.5));
}

void EnamelBorder(Svg& svg, const Front& front) {
  Frame(svg, front.accent);
  DrawCardShape(svg, 1.8, Stroke(front.metal.Lighter(0.4), 1.1).Dotted(2.8));
  DrawCardShape(svg, 3.2, Stroke(front.metal, 0.7));
}

// Adds to the foil border, so that call has to come first. The corner pieces follow the dots and
// cover those that run beneath them.
void JewelledBorder(Svg& svg, const Front& front) {
  FoilBorder(svg, front);
  DrawCardShape(svg, 1.9, Stroke(front.accent, 1.7).Dotted(5.59));
  InLowerCorners(svg, [&] {
    svg.Path("M-3-17Q-4-11-8-11Q-12-12-11-8Q-11-4-17-3H-3Z",
             Fill(Foil(svg, front.metal)).Edged(front.metal.Darker(0.35), 0.4));
    svg.Circle({-6, -6}, 2.3, Fill(front.accent));
    svg.Circle({-6.6, -6.7}, 0.7, Fill(kWhite));
  });
}

void Ring(Svg& svg, const Front& front) {
  svg.Circle({}, 24.5, Fill(front.accent.Lighter(0.8)));
  // A separate circle, because a paint has one opacity for fill and stroke, and here the fill is
  // solid while the line is at 0.7.
  svg.Circle({}, 24.5, Stroke(front.accent, 0.6, 0.7));
}

void Lozenge(Svg& svg, const Front& front) {
  svg.Path(Star(8, 26.5, 21.5), Fill(kWhite, 0.8).Edged(front.accent, 0.8));
}

// A wave repeats every 20 units, so shifting the middle row by 10 sets its crests over the troughs
// of its neighbours. Each row is filled well below its crest, and the faint layers add up to a
// deeper tone lower down.
void Surf(Svg& svg, const Front& front) {
  for (double y : {9, 15, 21}) {
    svg.Stamp("M-40 0Q-35-4-30 0T-20 0T-10 0T0 0T10 0T20 0T30 0T40 0T50 0V30H-40Z",
              {{y == 15 ? -10.0 : 0.0, y}}, Fill(front.accent, 0.2));
  }
}

void Meadow(Svg& svg, const Front& front) {
  svg.Mirrored([&] {
    svg.Path("M6 26Q27 24 25-12", Stroke(front.accent, 0.7));
    for (const Place& node : {Place{{13, 24}, 0.7, 65},
                              {{19, 19}, 0.7, 40},
                              {{23, 11}, 0.65, 18},
                              {{24.7, 2}, 0.6, 5},
                              {{25, -7}, 0.55, 0}}) {
      // A pair of leaves spreads 38 degrees to either side of the node's angle: 65 gives leaves at
      // 27 and 103.
      for (double splay : {-38, 38}) {
        svg.Stamp(kLeaf, {node.at, node.scale, node.angle + splay}, Fill(front.accent, 0.75));
      }
    }
  });
}

void Compass(Svg& svg, const Front& front) {
  svg.Path(Star(16, 27, 17), Fill(front.accent, 0.3));
  // Covers the star's middle with paper at 0.7, so that it shows only faintly behind the big suit.
  svg.Circle({}, 22, Fill(front.paper, 0.7).Edged(front.accent, 0.6));
  svg.Circle({}, 24.2, Stroke(front.accent, 1).Dotted(3.17));
}

void Blossoms(Svg& svg, const Front& front) {
  svg.Circle({}, 23, Fill(kWhite, 0.7));
  for (const Place& place : {Place{{-22, 19}, 0.68, 10},
                             {{-24, 7}, 0.42},
                             {{-12, 24}, 0.36, 30},
                             {{22, -17}, 0.6, 20},
                             {{25, -6}, 0.36},
                             {{23, 21}, 0.48, 50}}) {
    DrawBlossom(svg, place, front.accent.Lighter(0.35), kPaleGold);
  }
}

void Wreath(Svg& svg, const Front& front) { DrawWreath(svg, 23, Fill(front.metal.Darker(0.15))); }

void Snowflake(Svg& svg, const Front& front) {
  svg.Group({{}, 1, 30}, [&] { DrawSnowflake(svg, 28, Stroke(front.accent, 1, 0.6)); });
  DrawGlow(svg, {}, 24, kWhite, 1);
}

void Sunrise(Svg& svg, const Front& front) {
  svg.Path(Rays(28, 26.5), Fill(front.metal, 0.6));
  // The solid disc hides the inner part of the rays and leaves plain paper behind the big suit.
  svg.Circle({}, 20.5, Fill(front.paper).Edged(front.metal.Darker(0.15), 0.6));
}

void Guilloche(Svg& svg, const Front& front) {
  svg.Circle({}, 24, Fill(kWhite, 0.7));
  DrawGuilloche(svg, 14, 23.5, 2.8, Stroke(front.accent, 0.4, 0.85));
}

void Scrolls(Svg& svg, const Front& front) {
  svg.Circle({}, 23, Fill(kWhite, 0.7));
  // The path describes one quarter. Mirroring makes two and the vertical flip makes four; the stem
  // ends at y = 0, where it meets its own reflection.
  for (std::string_view flip : {"scale(1 1)", "scale(1 -1)"}) {
    svg.Transformed(flip, [&] {
      svg.Mirrored([&] {
        svg.Path(
            "M2 25C12 25 14 17 21 16C28 16 27 25 22 24C19 23 20 20 22 20.5M18 17C26 11 21 5 27 0",
            Stroke(front.metal.Darker(0.2), 1));
        svg.Stamp(kLeaf, {{22.5, 10}, 0.55, 125}, Fill(front.metal.Darker(0.1)));
      });
    });
  }
}

void Mandala(Svg& svg, const Front& front) {
  // Twenty petals stand 18 degrees apart. The disc drawn after them covers their inner parts and
  // leaves a ring of tips.
  svg.Around(20, [&] {
    svg.Stamp(kLeaf, {{0, -15.5}, 1.15}, Fill(front.accent.Lighter(0.3)).Edged(front.metal, 0.6));
  });
  svg.Circle({}, 21.5, Fill(front.paper.Lighter(0.6)).Edged(front.metal, 0.9));
}

void Orbit(Svg& svg, const Front& front) {
  svg.Circle({}, 24, Fill(kWhite, 0.75).Edged(front.accent.Lighter(0.2), 3.6));
  // The sparkles sit at radius 24, the middle of a ring that spans 22.2 to 25.8, one every 30
  // degrees.
  svg.Around(12, [&] { svg.Stamp(kSparkle, {{0, -24}, 0.26}, Fill(front.metal.Lighter(0.4))); });
  svg.Circle({}, 22, Stroke(front.metal, 0.5));
}

// By border.
constexpr Layer kBorders[] = {Nothing,       LineBorder,    BandBorder,    StitchBorder,
                              AirmailBorder, ScallopBorder, DoubleBorder,  SteppedBorder,
                              FoilBorder,    EnamelBorder,  JewelledBorder};
// By ornament.
constexpr Layer kOrnaments[] = {Nothing, Ring,      Lozenge, Surf,      Meadow,  Compass, Blossoms,
                                Wreath,  Snowflake, Sunrise, Guilloche, Scrolls, Mandala, Orbit};

}  // namespace

// The order of the layers matters: the opaque paper comes first, the border lies over the
// watermark, and the edge closes the card on top. The border and ornament values index their
// tables directly, so each table must follow its enum entry for entry.
void DrawFront(Svg& svg, const Front& front) {
  const Colour shade = front.paper.Mix(front.accent, 0.1);
  DrawCardShape(svg, 0.3, Fill(svg.Linear({{0.3, front.paper}, {1, shade}})));
  // Keeps the watermark and wide ornaments within the card's rounded outline.
  svg.Clipped(RoundedRect(kCard.Inset(0.5), kCardCorner), [&] {
    Cover(svg, kCard, front.watermark, front.accent);
    // The wash holds 0.6 over the top fifth of the card and falls to nothing at half its height,
    // so the lower half shows the watermark in full.
    if (front.watermark.pattern) {
      // The watermark fades out behind the rank and the small suit.
      svg.Rect(kCard, Fill(svg.Linear({{0.2, front.paper, 0.6}, {0.5, front.paper, 0}})));
    }
    svg.Group({OnCard(card_layout::kBigSuit).Centre()},
              [&] { kOrnaments[static_cast<int>(front.ornament)](svg, front); });
  });
  kBorders[static_cast<int>(front.border)](svg, front);
  DrawCardEdge(svg, front.accent.Darker(0.25));
}

}  // namespace patience::art
