#pragma once

#include <cstdint>

#include "drawing/svg.h"

namespace patience::art {

// Scatter that is the same with every compiler, so that regenerating the art changes no file.
// Roll once to a statement or inside braces: the order of a call's arguments is not fixed.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : m_state(seed * kMultiplier + kIncrement) {}

  double Between(double low, double high) {
    m_state = m_state * kMultiplier + kIncrement;
    return low + (high - low) * static_cast<double>(m_state >> 40) / (1 << 24);
  }

  Point In(const Area& area) {
    return {Between(area.x, area.x + area.width), Between(area.y, area.y + area.height)};
  }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005;
  static constexpr std::uint64_t kIncrement = 1442695040888963407;

  std::uint64_t m_state;
};

}  // namespace patience::art
