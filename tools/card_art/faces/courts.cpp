/*
 * Draws half-length portraits of jacks, queens and kings from fixed path data on a small grid
 * centred on x = 0. DrawCourt gathers style, robe, hair colour and metal into one Sitter, scales
 * the grid to the target box, and paints backdrop, figure, headwear and held regalia in that
 * order. The figure function comes from a table indexed by court. Within a figure, hair, cloth,
 * collar, face and details overlap from back to front, so moving a call changes what is hidden.
 */
#include "faces/courts.h"

#include "drawing/shapes.h"
#include "faces/sitter.h"

namespace patience::art {
namespace {

// Runs from x = -56 to 56, so mirroring about x = 0 keeps a figure inside the grid. Path
// coordinates below are in these units, and changing the grid would not move them.
constexpr Area kGrid{-56, 0, 112, 104};
constexpr double kCorner = 6;
constexpr Colour kLips = 0xC2303C;
constexpr Colour kBlush = 0xF0706A;
constexpr std::string_view kArch = "M-52 103V50C-52 20-28 3 0 1.5C28 3 52 20 52 50V103Z";

// Outlines that fit the shared face, filled with the sitter's hair colour. The king uses the beard
// and the queen the hair; the jack has his own paths.
struct Grooming {
  std::string_view beard;
  std::string_view queens_hair;
};

// By fashion.
constexpr Grooming kGrooming[] = {
    {"M-18 46C-22 66-12 80 0 88C12 80 22 66 18 46C16 56 11 56 0 55C-11 56-16 56-18 46Z",
     "M0 19C22 19 26 36 25 48C25 58 34 62 32 72C31 80 26 84 18 84H-18C-26 84-31 80-32 72C-34 62-25 "
     "58-25 48C-26 36-22 19 0 19Z"},
    {"M-18 46C-21 58-19 66-15 70C-14 78-7 79-5 78C-3 82 3 82 5 78C7 79 14 78 15 70C19 66 21 58 18 "
     "46C16 56 11 56 0 55C-11 56-16 56-18 46Z",
     "M0 18C14 17 24 22 24 31C32 34 31 44 27 47C33 52 31 61 25 62C27 70 17 73 13 66H-13C-17 73-27 "
     "70-25 62C-31 61-33 52-27 47C-31 44-32 34-24 31C-24 22-14 17 0 18Z"},
    {"M-18 46C-19 64-12 76 0 76C12 76 19 64 18 46C16 57 11 56 0 55C-11 56-16 57-18 46Z",
     "M0 9C9 9 13 14 12 20C24 24 27 38 23 52C20 60 27 64 23 73C17 70 14 66 13 60H-13C-14 66-17 "
     "70-23 73C-27 64-20 60-23 52C-27 38-24 24-12 20C-13 14-9 9 0 9Z"},
    {"M-8 62C-9 72-3 78 0 87C3 78 9 72 8 62C4 66-4 66-8 62Z",
     "M0 19C20 19 25 34 25 48L28 80H-28L-25 48C-25 34-20 19 0 19Z"},
    {"M-18 46C-24 64-18 80-9 91L0 81L9 91C18 80 24 64 18 46C16 56 11 56 0 55C-11 56-16 56-18 46Z",
     "M0 19C20 19 25 34 23 50C30 54 28 60 26 61C32 65 30 71 28 72C33 78 27 84 22 82L14 58H-14L-22 "
     "82C-27 84-33 78-28 72C-30 71-32 65-26 61C-28 60-30 54-23 50C-25 34-20 19 0 19Z"},
};

// The row is the numeric value of the fashion, so the table needs one row for each enumerator, in
// the order of the enum: Gothic is row 0, Northern row 4.
const Grooming& GroomingOf(const Sitter& sitter) {
  return kGrooming[static_cast<int>(sitter.style.fashion)];
}

// Painted before the figure and outside the mirroring of red courts.
void DrawBackdrop(const Sitter& sitter) {
  Svg& svg = sitter.svg;
  const Colour tint = sitter.robe.main.Lighter(0.84);
  const Colour metal = sitter.style.metal;
  const Paint edge = Stroke(metal.Darker(0.15), 1.6);
  switch (sitter.style.backdrop) {
    case Backdrop::None: break;
    case Backdrop::Panel: svg.Rect({-55, 8, 110, 95}, Fill(tint), kCorner); break;
    case Backdrop::Halo: svg.Circle({0, 54}, 46, Fill(metal.Lighter(0.72))); break;
    case Backdrop::Arch:
      svg.Path(kArch, Fill(svg.Linear({{0, sitter.robe.main.Lighter(0.55)}, {1, tint}})));
      svg.Path(kArch, edge);
      break;
    case Backdrop::Rays:
      // Moves the origin to (0, 53), which makes the empty centre of both circles the middle of
      // the rays. The edge comes last to stay visible on the disc.
      svg.Group({{0, 53}}, [&] {
        svg.Path(Star(24, 52, 41), Fill(metal.Lighter(0.25)));
        svg.Circle({}, 41, Fill(svg.Radial({{0.4, kWhite}, {1, metal.Lighter(0.6)}})));
        svg.Circle({}, 41, edge);
      });
      break;
  }
}

// Uses one outline three times: filled with a gradient, as a clip for the woven motifs, and
// stroked. The stroke comes last so that it covers the cut edges of the motifs.
void DrawCloth(const Sitter& sitter, std::string_view cloth) {
  Svg& svg = sitter.svg;
  const Colour main = sitter.robe.main;
  const Paint thread = Fill(sitter.style.metal, 0.9);
  svg.Path(cloth, Fill(svg.Linear({{0, main.Lighter(0.12)}, {1, main.Darker(0.18)}})));
  svg.Clipped(cloth, [&] {
    ForGrid({-44, 80, 88, 20}, {12, 10}, 0.5, [&](Point at, int, int row) {
      switch (sitter.style.weave) {
        case Weave::Plain: break;
        case Weave::Dots: svg.Circle(at, 1.6, thread); break;
        case Weave::Lozenges: svg.Stamp(kLozenge, {at, 0.38}, thread); break;
        case Weave::Lilies: svg.Stamp(kLily, {at, 0.38}, thread); break;
        case Weave::Stripes:
          if (row != 0) break;
          // One line for each column is enough, since it runs the full depth of the cloth from y =
          // 68 to 106; other rows would repeat it. The factors fan the stripes out: a column at x
          // = 20 goes from 14 at the top to 22 at the bottom.
          svg.Path(Line({{at.x * 0.7, 68}, {at.x * 1.1, 106}}), Stroke(sitter.style.metal, 2));
          break;
      }
    });
  });
  svg.Path(cloth, Stroke(Sitter::kOutline, 1.3));
}

// Needs to come before DrawFace, whose chin reaches y = 68 and overlaps the top of the neck at y =
// 60.
void DrawNeck(const Sitter& sitter) {
  sitter.Shape("M-7 60V71L-17 76C-13 92 13 92 17 76L7 71V60Z",
               sitter.style.skin.Mix(0xB0603A, 0.14));
}

// Shared by all three courts; the queen gets a narrower jaw, a lifted lash, a thinner brow and a
// smaller nose. The mouth is left to the callers, because the king's has to lie over his beard.
void DrawFace(const Sitter& sitter) {
  Svg& svg = sitter.svg;
  const bool queen = sitter.court == Court::Queen;
  const Colour skin = sitter.style.skin;
  sitter.Shape(queen ? "M-16.5 28H16.5V47C16.5 59 7 68 0 68C-7 68-16.5 59-16.5 47Z"
                     : "M-17 28H17V49C17 61 9 69 0 69C-9 69-17 61-17 49Z",
               skin);
  // Drawn for the side with positive x only: the pupil at 7.6 reappears at -7.6. The nose stays
  // outside because one of its two forms is lopsided.
  svg.Mirrored([&] {
    svg.Ellipse({10.5, 53}, 4, 2.8, Fill(kBlush, 0.38));
    svg.Path("M3.8 46Q7.6 41.3 11.8 45.6Q8 49 3.8 46Z", Fill(kWhite));
    svg.Circle({7.6, 45.4}, 2.2, Fill(Sitter::kOutline));
    svg.Path(queen ? "M3.8 45.6Q7.6 41 11.8 45L13.6 43.6" : "M3.8 45.6Q7.6 41.3 11.8 45.3",
             Stroke(Sitter::kOutline, 1.3));
    svg.Path("M4 39.6Q8 37.3 12.3 39.6", Stroke(sitter.hair.Darker(0.35), queen ? 1.1 : 1.9));
  });
  svg.Path(queen ? "M-1.8 53.5Q0 55 1.8 53.5" : "M-.8 47L-2.4 53Q0 55 2.4 53.3",
           Stroke(skin.Mix(0x70301A, 0.55), 1.1));
}

void DrawKing(const Sitter& sitter) {
  Svg& svg = sitter.svg;
  sitter.Shape(
      "M-18 28C-27 40-23 52-27 62C-30 72-20 76-14 70H14C20 76 30 72 27 62C23 52 27 40 18 28Z",
      sitter.hair);
  DrawCloth(sitter, "M-51 103C-51 84-38 74-15 70H15C38 74 51 84 51 103Z");
  sitter.Shape("M-14 70H14V103H-14Z", sitter.robe.lining);
  // Four collar spots on each side take the outline colour on a paper-coloured collar, or the robe
  // colour on a metal one. Laurel and Eastern kings wear the metal one.
  const bool ermine =
      sitter.style.fashion != Fashion::Laurel && sitter.style.fashion != Fashion::Eastern;
  svg.Mirrored([&] {
    sitter.Shape("M12 67C24 68 34 71 41 78C34 88 24 88 22 103H11C10 92 14 82 12 67Z",
                 ermine ? Ink(kPaper) : sitter.metal);
    for (Point spot : {Point{23, 78}, {32, 81}, {20, 89}, {16.5, 101}}) {
      svg.Stamp(kLeaf, {spot, 0.55}, Fill(ermine ? Sitter::kOutline : sitter.robe.main));
    }
  });
  // Dots 3.2 wide set 3.4 apart almost touch, so the line reads as a chain.
  svg.Path("M-11 88Q0 100 11 88", Stroke(sitter.style.metal, 3.2).Dotted(3.4));
  sitter.Bead({0, 97}, 4, sitter.style.metal);
  DrawFace(sitter);
  // The beard covers the chin, so it follows the face. Lips and moustache follow in turn, or the
  // full beards would hide them.
  sitter.Shape(GroomingOf(sitter).beard, sitter.hair);
  sitter.Pair("M2 68Q4 72 2.5 76", Stroke(sitter.hair.Darker(0.3), 1));
  svg.Path("M-4.5 60Q0 66.5 4.5 60Z", Fill(kLips));
  sitter.Pair("M0 55.5C4 53 8 54.5 11 57C13 59 16 58.5 17.5 56C17 64 6 64 0 59Z",
              Fill(sitter.hair.Lighter(0.12)).Edged(Sitter::kOutline, 1));
}

void DrawQueen(const Sitter& sitter) {
  Svg& svg = sitter.svg;
  if (sitter.style.fashion == Fashion::Imperial) {
    // Reaches out to x = 43 and is drawn first, so that hair and cloth overlap its inner part.
    sitter.Pair("M10 84L36 80Q43 74 40 68Q46 61 40 55Q43 46 34 44L8 70Z", Sitter::Lined(kPaper));
  }
  sitter.Shape(GroomingOf(sitter).queens_hair, sitter.hair);
  sitter.Pair("M21 42C20 54 25 58 24 64", Stroke(sitter.hair.Darker(0.3), 1));
  DrawCloth(sitter, "M-47 103C-50 86-38 76-15 75H15C38 76 50 86 47 103Z");
  sitter.Shape("M-16 84H16L9 103H-9Z", sitter.robe.lining);
  sitter.Shape("M-23 75.5C-19 101 19 101 23 75.5L15 74H-15Z", sitter.metal);
  DrawNeck(sitter);
  // Both strokes share path and pitch, which keeps the dots concentric: white ones 2.8 wide on
  // dark ones 3.8 wide leave a rim of 0.5 around each pearl.
  svg.Path("M-9 73.5Q0 85 9 73.5", Stroke(Sitter::kOutline, 3.8).Dotted(3.5));
  svg.Path("M-9 73.5Q0 85 9 73.5", Stroke(kWhite, 2.8).Dotted(3.5));
  sitter.Bead({0, 93}, 3.4, sitter.robe.main.Lighter(0.2));
  DrawFace(sitter);
  svg.Path("M-5 59.3Q-2 56.6 0 58Q2 56.6 5 59.3Q0 65 -5 59.3Z", Fill(kLips));
  // The queen's hair is in two layers, one behind the face and this one over its sides, with the
  // beads on top.
  svg.Mirrored([&] {
    sitter.Shape("M0 28C4 35 13 35 16 48C22 42 22 26 12 23H0Z", sitter.hair);
    sitter.Bead({17.5, 56}, 2.3, sitter.style.metal);
  });
}

void DrawJack(const Sitter& sitter) {
  Svg& svg = sitter.svg;
  sitter.Shape(
      "M-18 27C-26 38-22 48-26 57C-27 66-16 68-12 62H12C16 68 27 66 26 57C22 48 26 38 18 27Z",
      sitter.hair);
  DrawCloth(sitter, "M-48 103C-50 86-36 76-14 73H14C36 76 50 86 48 103Z");
  sitter.Shape("M-22 74H22L17 103H-17Z", sitter.robe.lining);
  sitter.Pair("M21 74L27 76L21 103H16Z", Sitter::Lined(sitter.metal));
  sitter.Shape("M-7 62H7V74L0 81L-7 74Z", sitter.style.skin.Mix(0xB0603A, 0.14));
  sitter.Pair("M0 80L8 68L20 73L12 86Z", Sitter::Lined(kPaper));
  for (double y : {89, 98}) sitter.Bead({0, y}, 2.4, sitter.style.metal);
  DrawFace(sitter);
  svg.Path("M-5 59Q0 63.5 5.5 58.4", Stroke(kLips.Darker(0.2), 1.6));
  // The fringe lies over the straight top of the face at y = 28, so it has to follow DrawFace. It
  // is lopsided and therefore not mirrored.
  sitter.Shape(
      "M-18 44C-21 34-19 27-12 26H14C20 28 21 36 18 44C16 38 13 36 10 33C4 37-6 37-12 35C-15 37-17 "
      "40-18 44Z",
      sitter.hair);
}

// By court.
constexpr void (*kFigures[])(const Sitter&) = {DrawJack, DrawQueen, DrawKing};

// Gives red and black courts of one style different hair. Kings start again from the style's own
// colour: the red king's is slightly lighter, the black king's goes 0.86 of the way to a pale
// grey.
Colour HairOf(const CourtStyle& style, Court court, bool red) {
  const Colour hair = red ? style.hair.Mix(0xE8A040, 0.45) : style.hair;
  if (court != Court::King) return hair;
  return red ? style.hair.Lighter(0.12) : style.hair.Mix(0xEEF0F4, 0.86);
}

}  // namespace

void DrawCourt(Svg& svg, const CourtStyle& style, Court court, bool red, const Area& box) {
  const Ink metal = svg.Linear({{0, style.metal.Lighter(0.4)}, {1, style.metal.Darker(0.08)}});
  const Sitter sitter{svg,  style, court, red ? style.red : style.black, HairOf(style, court, red),
                      metal};
  // Puts the grid's top centre on that of the box and scales by height alone. A box 52 high gives
  // a scale of 0.5 and a portrait 56 wide, so the box needs the grid's proportions of 112 to 104
  // to be filled exactly.
  svg.Group({{box.Centre().x, box.y}, box.height / kGrid.height}, [&] {
    svg.Clipped(RoundedRect(kGrid, kCorner), [&] {
      DrawBackdrop(sitter);
      // Red courts are the mirror image of black ones, so the two differ by more than colour.
      svg.Transformed(red ? "scale(-1 1)" : "scale(1 1)", [&] {
        // The table is ordered like the Court enum, and a new or moved enumerator needs the same
        // change there. Headwear follows because it sits on the hair.
        kFigures[static_cast<int>(court)](sitter);
        DrawHeadwear(sitter);
        // The hand's own origin, tilted by 4 degrees. Regalia come first and the hand over them,
        // so that the fingers close around what is held. For a red court the outer mirror moves
        // the hand from x = -39 to 39.
        svg.Group({{-39, 93}, 1, -4}, [&] {
          DrawRegalia(sitter);
          svg.Rect({-6, -5, 12, 11}, Sitter::Lined(style.skin), 4.5);
          svg.Path("M-5.5-1.3H0M-5.5 2.3H0", Stroke(Sitter::kOutline, 0.8));
        });
      });
    });
  });
}

}  // namespace patience::art
