#pragma once

#include <array>
#include <cstdint>

namespace patience::Spider {

// Knuth's subtractive generator. Deal numbers are its seeds, so its sequence must never change.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);

  std::int32_t Next();
  // In [0, 1).
  double NextDouble();

 private:
  static constexpr int kEntries = 55;

  std::array<std::int32_t, kEntries + 1> m_table{};  // counted from 1
  int m_first = 0;
  int m_second = 21;
};

}  // namespace patience::Spider
