#pragma once

#include <cstdint>

namespace patience {

/// The game's shared source of chance. The same seed gives the same run on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Next();
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  std::int64_t Range(std::int64_t min, std::int64_t max);
  /// From `min` to `max`.
  float Range(float min, float max);
  /// From 0 up to but not including 1.
  float Value();

 private:
  std::uint64_t m_state;
};

}  // namespace patience
