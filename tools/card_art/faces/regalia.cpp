/*
 * Paints the object a court figure holds, chosen by fashion and court from a table in which
 * several objects serve more than one figure. Each is drawn upright about the origin, where the
 * hand is: negative y goes up towards the tip, and the handle runs on to y = 10 below. Parts are
 * laid from back to front, so hilts, beads and flowers cover the joints beneath them.
 */
#include "drawing/shapes.h"
#include "faces/sitter.h"

namespace patience::art {
namespace {

constexpr Colour kSteel = 0xDCE3EC;
constexpr Colour kWood = 0x9A6232;
constexpr Colour kStem = 0x3C8A48;

// `length` counts only the part above the hand. A length of 42 gives a shaft from y = -42 down to
// 10.
void Staff(const Sitter& sitter, double length, Colour colour) {
  sitter.svg.Rect({-1.8, -length, 3.6, length + 10}, Sitter::Lined(colour));
}

// Called after the blade, because the guard, from y = -11 to -6.5, hides the blade's square base
// at -10.
void Hilt(const Sitter& sitter) {
  Staff(sitter, 8, kWood);
  sitter.svg.Rect({-10, -11, 20, 4.5}, Sitter::Lined(sitter.metal), 2);
}

void Sword(const Sitter& sitter) {
  sitter.Shape("M-4-10V-60L0-69L4-60V-10Z", kSteel);
  sitter.svg.Path("M0-12V-60", Stroke(kSteel.Darker(0.3), 1));
  Hilt(sitter);
}

void Sabre(const Sitter& sitter) {
  sitter.Shape("M-3-10C0-30-2-46-9-64C6-52 7-30 3.5-10Z", kSteel);
  Hilt(sitter);
}

void Sceptre(const Sitter& sitter) {
  Staff(sitter, 42, sitter.style.metal);
  sitter.svg.Stamp(kLily, {{0, -55}, 0.9}, Sitter::Lined(sitter.metal));
  // The bead covers the joint where the lily meets the top of the shaft.
  sitter.Bead({0, -42}, 5, sitter.robe.main.Lighter(0.15));
}

void StarWand(const Sitter& sitter) {
  Staff(sitter, 34, sitter.style.metal);
  sitter.Shape(Star(6, 11, 5, {0, -39}), sitter.metal);
  sitter.Bead({0, -39}, 2.6, sitter.robe.main);
}

void Halberd(const Sitter& sitter) {
  Staff(sitter, 56, kWood);
  sitter.Shape("M-2-51L-8-56Q-15-46-8-36L-2-42H2L8-46.5L2-51Z", kSteel);
  sitter.svg.Stamp(kLeaf, {{0, -53}, 1.6}, Fill(kSteel).Edged(Sitter::kOutline, 0.8));
}

void Spear(const Sitter& sitter) {
  Staff(sitter, 46, kWood);
  sitter.Shape("M0-66L5.5-49L0-42L-5.5-49Z", kSteel);
  sitter.Shape("M0-41L-11-25L-5-27L-3-21Z", sitter.robe.main);
  // Placed over the knot where the spearhead, pennon and shaft meet.
  sitter.Bead({0, -41}, 2.8, sitter.style.metal);
}

// Ends at y = -32, so a flower has to be drawn after it and reach down over that end.
void Stem(const Sitter& sitter) {
  sitter.svg.Path("M0 10V-32", Stroke(kStem, 2.4));
  sitter.svg.Stamp(kLeaf, {{0, -14}, 1.4, -48}, Fill(kStem).Edged(Sitter::kOutline, 0.6));
}

void Rose(const Sitter& sitter) {
  Stem(sitter);
  sitter.svg.Group({{-2, -35}}, [&] {
    sitter.Shape(Rosette(5, 9, 1.7), 0xE2485A);
    sitter.svg.Path(Rosette(5, 4.8, -1), Fill(0xF8A8B0));
    sitter.Bead({}, 2.2, kGold);
  });
}

void Lotus(const Sitter& sitter) {
  Stem(sitter);
  // Outer petals first, so the upright one lies in front. All five share one root.
  for (double angle : {-56, 56, -28, 28, 0}) {
    sitter.svg.Stamp(kLeaf, {{-1, -29}, 1.5, angle}, Fill(0xF8B4C8).Edged(Sitter::kOutline, 0.6));
  }
}

void Fan(const Sitter& sitter) {
  sitter.Shape("M0 0L-13-22Q3-35 19-20Z", sitter.robe.lining.Lighter(0.6));
  sitter.svg.Path("M-5-26L0 0L3-27M11-25L0 0", Stroke(sitter.robe.lining, 1));
}

// By fashion, then by court.
constexpr void (*kRegalia[][3])(const Sitter&) = {
    {Halberd, Rose, Sword},  {Sword, Fan, Sceptre},    {Spear, Lotus, StarWand},
    {Sabre, Lotus, Sceptre}, {Spear, StarWand, Sword},
};

}  // namespace

// The enum values are the indices, so the table must follow the order of both enums.
void DrawRegalia(const Sitter& sitter) {
  kRegalia[static_cast<int>(sitter.style.fashion)][static_cast<int>(sitter.court)](sitter);
}

}  // namespace patience::art
