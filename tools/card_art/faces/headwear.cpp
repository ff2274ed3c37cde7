/*
 * Paints the hat, crown or wreath of a court figure, chosen from a table by the fashion of its
 * style and by its court. The functions draw straight onto the sitter's grid, where the brow is at
 * y = 30, so their lower edges lie close to that height. Paint goes on from back to front, which
 * makes the order of calls part of each design: later shapes hide the roots and raw edges of
 * earlier ones. Small helpers for the band, feather, wreath, cropped hair and turban are shared
 * between designs.
 */
#include "drawing/shapes.h"
#include "faces/sitter.h"

namespace patience::art {
namespace {

constexpr Colour kLaurel = 0x5FA04A;

// The crowns that use this call it last, because it covers the lower ends of their points and
// cloth. Both edges arch: at the middle the band runs from y = 24 to about 31, which leaves room
// for the bead of radius 2.6 at 27.5.
void Band(const Sitter& sitter) {
  sitter.Shape("M-20 26Q0 22 20 26L19.5 33Q0 29.5-19.5 33Z", sitter.metal);
  sitter.Bead({0, 27.5}, 2.6, sitter.robe.main.Lighter(0.15));
  sitter.svg.Mirrored([&] { sitter.Bead({11, 28.2}, 1.8, sitter.robe.lining.Lighter(0.2)); });
}

// The foot of the quill is at the origin and the plume rises to the right, so `place` says where
// the feather is stuck in.
void Feather(const Sitter& sitter, const Place& place) {
  sitter.svg.Group(place, [&] {
    sitter.Shape(
        "M0 0C0-16 16-24 35-16C30-15 29-13 30-10C25-12 23-9 23-6C18-8 15-5 14-2C9-4 5-2 0 0Z",
        kPaper);
    // style.metal is a plain colour that can be darkened or lightened, while sitter.metal is an
    // ink meant for filling larger shapes.
    sitter.svg.Path("M1-1C7-12 16-16 27-16", Stroke(sitter.style.metal.Darker(0.2), 1.1));
  });
}

void PointedCrown(const Sitter& sitter) {
  sitter.Shape("M-18 26C-20 8 20 8 18 26Z", sitter.robe.main);
  sitter.Shape("M-20 27L-26 10L-16 19L-12 8L-5.5 18L0 6L5.5 18L12 8L16 19L26 10L20 27Z",
               sitter.metal);
  // The beads sit on the points of the metal outline, so a change to that path needs the same
  // change here.
  for (Point tip : {Point{-26, 10}, {-12, 7.5}, {0, 5}, {12, 7.5}, {26, 10}}) {
    sitter.Bead(tip, 2.5, sitter.style.metal.Lighter(0.4));
  }
  Band(sitter);
}

void Tiara(const Sitter& sitter) {
  sitter.Shape("M-16 27L-21 13Q-12 22-8 17Q-3 15 0 7Q3 15 8 17Q12 22 21 13L16 27Q0 22-16 27Z",
               sitter.metal);
  for (Point tip : {Point{-21, 12.5}, {0, 6}, {21, 12.5}}) sitter.Bead(tip, 2.4, kWhite);
  sitter.svg.Stamp(kLozenge, {{0, 19}, 0.42}, Fill(sitter.robe.main));
}

void Beret(const Sitter& sitter) {
  // The feather comes first so that the cloth hides its foot.
  Feather(sitter, {{11, 23}});
  sitter.Shape("M-19 29C-36 25-30 10-8 10C10 9 27 17 20 28Z", sitter.robe.main);
  sitter.Shape("M-20 27Q0 21 20 25V31Q0 27-19.5 33Z", sitter.metal);
  sitter.Bead({12, 26}, 3.2, sitter.robe.lining);
}

void ArchedCrown(const Sitter& sitter) {
  // One path serves for both the cloth and the dotted edge, which keeps them together. The dots
  // along its straight base at y = 27 disappear under the band.
  constexpr std::string_view kCap = "M-19 27C-33 12-14 6 0 12C14 6 33 12 19 27Z";
  sitter.Shape(kCap, sitter.robe.main);
  sitter.svg.Path(kCap, Stroke(sitter.style.metal, 3.4).Dotted(3.6));
  sitter.Shape("M-3.5 26L-2.5 10H2.5L3.5 26Z", sitter.metal);
  sitter.svg.Stamp(kSparkle, {{0, 6.5}, 0.58}, Sitter::Lined(sitter.style.metal));
  Band(sitter);
}

void LilyCrown(const Sitter& sitter) {
  // The middle lily comes last and overlaps the outer two. For side = -1 the stamp is at (-15,
  // 19), scale 0.85, turned by -18; for 0 it is upright at (0, 15) and larger.
  for (double side : {-1, 1, 0}) {
    sitter.svg.Stamp(kLily,
                     {{side * 15, side == 0 ? 15.0 : 19.0}, side == 0 ? 1.1 : 0.85, side * 18},
                     Fill(sitter.metal).Edged(Sitter::kOutline, 1));
  }
  Band(sitter);
}

void CavalierHat(const Sitter& sitter) {
  sitter.Shape("M-17 26L-14 10Q0 5 14 10L17 26Z", sitter.robe.main);
  Feather(sitter, {{2, 23}, 1.05});
  // The brim follows the crown, whose lower edge at y = 26 it covers.
  sitter.Shape("M-35 19C-20 27 14 20 34 29C22 36-26 38-35 19Z", sitter.robe.main.Darker(0.2));
  sitter.svg.Path("M-32 22C-18 29 14 22 30 29", Stroke(sitter.style.metal, 1.6));
}

// Three sprigs of two leaves climb from the temple towards the parting and are mirrored, which
// makes twelve leaves. The ink is a parameter so that the same wreath can be green or metal.
void Wreath(const Sitter& sitter, const Ink& leaf) {
  sitter.svg.Mirrored([&] {
    for (const Place& sprig :
         {Place{{21, 37}, 1.2, -10}, {{17, 31}, 1.2, -50}, {{10, 28}, 1.1, -70}}) {
      // Each leaf turns away from its sprig's own angle: a sprig at -10 gets leaves at 22 and -32.
      for (double splay : {32, -22}) {
        sitter.svg.Stamp(kLeaf, {sprig.at, sprig.scale, sprig.angle + splay},
                         Fill(leaf).Edged(Sitter::kOutline, 0.8));
      }
    }
  });
}

// Hair for heads that no cap covers. Its lower edge rises to y = 30 in the middle, right at the
// brow.
void Crop(const Sitter& sitter) {
  sitter.Shape("M-19 33C-22 10 22 10 19 33Q0 27-19 33Z", sitter.hair);
}

void RadiantCrown(const Sitter& sitter) {
  // The star is centred at y = 36 and reaches up to y = 3. The clip keeps only the rays above the
  // head, and the hair drawn next hides the star's middle.
  sitter.svg.Clipped("M-40 0H40L19 31H-19Z", [&] {
    sitter.Shape(Star(16, 33, 19, {0, 36}), sitter.metal);
  });
  Crop(sitter);
  Wreath(sitter, sitter.metal);
}

void Garland(const Sitter& sitter) {
  Wreath(sitter, kLaurel);
  for (Point at : {Point{-13, 25}, {13, 25}, {0, 21}}) {
    // The group moves the origin to the flower, so the petals and the bead can both be drawn about
    // zero.
    sitter.svg.Group({at}, [&] {
      sitter.svg.Path(Rosette(5, 5.4, 1.4),
                      Fill(sitter.robe.main.Lighter(0.55)).Edged(Sitter::kOutline, 0.9));
      sitter.Bead({}, 2, sitter.style.metal);
    });
  }
}

void VictorsWreath(const Sitter& sitter) {
  Crop(sitter);
  Wreath(sitter, kLaurel);
}

// The folds are a darker shade of the cloth passed in, so they suit white and coloured turbans
// alike.
void Turban(const Sitter& sitter, Colour cloth) {
  sitter.Shape("M-19 36C-36 24-22 8 0 8C22 8 36 24 19 36Q8 34 0 29Q-8 34-19 36Z", cloth);
  sitter.Pair("M0 29C8 20 16 16 22 16M6 32C14 26 20 23 26 24M0 21C3 15 8 12 13 10.5",
              Stroke(cloth.Darker(0.35), 1.1));
}

void JewelledTurban(const Sitter& sitter) {
  Turban(sitter, kPaper);
  for (double angle : {-35, 35, 0}) {
    sitter.svg.Stamp(kLeaf, {{0, 22}, angle == 0 ? 2.0 : 1.5, angle},
                     Fill(sitter.metal).Edged(Sitter::kOutline, 0.6));
  }
  // The three leaves share one root at (0, 22), which this bead covers. The smaller bead on top
  // leaves a metal ring 2.3 wide.
  sitter.Bead({0, 24}, 5.5, sitter.style.metal);
  sitter.Bead({0, 24}, 3.2, sitter.robe.main);
}

void Diadem(const Sitter& sitter) {
  sitter.Shape("M-22 36C-32 18-10 14 0 3C10 14 32 18 22 36Q0 16-22 36Z", sitter.metal);
  sitter.svg.Path("M-21 27Q-14 19 0 12Q14 19 21 27", Stroke(sitter.robe.main, 3.2).Dotted(5.08));
  sitter.Bead({0, 20}, 3, sitter.robe.lining);
  // The inner edge of the diadem rises to y = 26 in the middle, so this stone hangs below it on
  // the brow.
  sitter.svg.Stamp(kLozenge, {{0, 32}, 0.36}, Fill(sitter.robe.main));
}

void PlumedTurban(const Sitter& sitter) {
  Turban(sitter, sitter.robe.main.Lighter(0.15));
  // Here the feather lies in front of the cloth, and the bead after it hides the foot.
  Feather(sitter, {{1, 25}, 0.9, -8});
  sitter.Bead({0, 26}, 3.4, sitter.style.metal);
}

void BattlementCrown(const Sitter& sitter) {
  sitter.Shape("M-20 27L-23 9H-14L-13 17H-6V5H6V17H13L14 9H23L20 27Z", sitter.metal);
  sitter.svg.Stamp(kLozenge, {{0, 14}, 0.5}, Fill(sitter.robe.main));
  Band(sitter);
}

void IcicleCrown(const Sitter& sitter) {
  // Drawn from the outside in, so the middle leaf ends on top. The square makes the sizes fall off
  // faster towards the sides: 2.5 at the middle, 2.33 at one step and 1.82 at two.
  for (double side : {-2, 2, -1, 1, 0}) {
    sitter.svg.Stamp(kLeaf, {{side * 7, 28}, 2.5 - side * side * 0.17, side * 14},
                     Fill(sitter.metal).Edged(Sitter::kOutline, 0.5));
  }
  Band(sitter);
}

void WingedHelm(const Sitter& sitter) {
  // The wings come before the helm, which overlaps their roots.
  sitter.Pair("M17 29C18 16 26 8 35 5C36 11 33 14 31 15C34 17 31 22 28 22C30 26 24 30 17 29Z",
              Sitter::Lined(kPaper));
  sitter.Shape("M-19 28C-19 16-8 12 0 7C8 12 19 16 19 28Z", 0xB9C4D2);
  sitter.Shape("M-2 26V9L0 7L2 9V26Z", sitter.metal);
  Band(sitter);
}

// By fashion, then by court.
constexpr void (*kHeadwear[][3])(const Sitter&) = {
    {Beret, Tiara, PointedCrown},
    {CavalierHat, LilyCrown, ArchedCrown},
    {VictorsWreath, Garland, RadiantCrown},
    {PlumedTurban, Diadem, JewelledTurban},
    {WingedHelm, IcicleCrown, BattlementCrown},
};

}  // namespace

// Both enums serve directly as indices, so their values must keep the order of the table's rows
// and columns. A new fashion needs a row of three functions that take only the sitter.
void DrawHeadwear(const Sitter& sitter) {
  kHeadwear[static_cast<int>(sitter.style.fashion)][static_cast<int>(sitter.court)](sitter);
}

}  // namespace patience::art
