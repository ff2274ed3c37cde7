#pragma once

#include <string>

namespace patience::art {

// An opaque sRGB colour, written as 0xRRGGBB.
class Colour {
 public:
  constexpr Colour(int rgb = 0) : m_rgb(rgb) {}

  // The colour that lies `share` (0..1) of the way from this one to `other`.
  Colour Mix(Colour other, double share) const;
  Colour Lighter(double share) const { return Mix(0xFFFFFF, share); }
  Colour Darker(double share) const { return Mix(0x000000, share); }
  std::string Text() const;

 private:
  int m_rgb;
};

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kPaper = 0xFFFDF7;
inline constexpr Colour kInk = 0x1E2430;
// Bright enough to sit beside a rank mark, which the game tints pure red.
inline constexpr Colour kSuitRed = 0xDE1C1C;
inline constexpr Colour kGold = 0xF2B93B;
inline constexpr Colour kGoldEdge = 0xB9821A;
inline constexpr Colour kPaleGold = 0xF7D679;

}  // namespace patience::art
