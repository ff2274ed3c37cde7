#pragma once

#include "faces/courts.h"

namespace patience::art {

// One court figure being painted, on a grid 112 wide and 104 tall with x = 0 on its nose. The brow
// is at y = 30, the chin at 69 and the shoulders at 72.
struct Sitter {
  static constexpr Colour kOutline = 0x2B2230;

  static Paint Lined(const Ink& ink) { return Fill(ink).Edged(kOutline, 1.3); }

  void Shape(std::string_view path, const Ink& ink) const { svg.Path(path, Lined(ink)); }
  void Pair(std::string_view path, const Paint& paint) const {
    svg.Mirrored([&] { svg.Path(path, paint); });
  }
  void Bead(Point at, double radius, Colour colour) const {
    svg.Circle(at, radius, Fill(colour).Edged(kOutline, 0.9));
  }

  Svg& svg;
  const CourtStyle& style;
  Court court;
  Robe robe;
  Colour hair;
  Ink metal;
};

void DrawHeadwear(const Sitter& sitter);
// What the figure holds, upright about the origin, where its hand is.
void DrawRegalia(const Sitter& sitter);

}  // namespace patience::art
