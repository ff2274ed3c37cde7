/*
 * Blends packed colours one channel at a time and prints them as hex text.
 */
#include "drawing/colour.h"

#include <fmt/core.h>

#include <cmath>

namespace patience::art {

Colour Colour::Mix(Colour other, double share) const {
  int mixed = 0;
  for (int shift : {16, 8, 0}) {
    const int from = m_rgb >> shift & 0xFF;
    const int to = other.m_rgb >> shift & 0xFF;
    // A share outside 0..1 could push a channel past its eight bits and into its neighbours.
    mixed |= static_cast<int>(std::lround(from + (to - from) * share)) << shift;
  }
  return mixed;
}

std::string Colour::Text() const { return fmt::format("#{:06X}", m_rgb); }

}  // namespace patience::art
