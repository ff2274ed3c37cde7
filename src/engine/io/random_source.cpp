/*
 * Every draw goes through Next, which advances the one 64-bit state, so a result depends on the
 * seed and on how many draws came before.
 */
#include "engine/io/random_source.h"

namespace patience {

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t RandomSource::Range(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  const auto first = static_cast<std::uint64_t>(min);
  const std::uint64_t span = static_cast<std::uint64_t>(max) - first;
  // -span wraps to 2^64 - span, so this is 2^64 mod span. For a span of 3 it is 1: only a draw of
  // 0 is repeated.
  const std::uint64_t uneven = -span % span;  // draws below this would favour the low numbers
  std::uint64_t draw = Next();
  while (draw < uneven) draw = Next();
  return static_cast<std::int64_t>(first + draw % span);
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomSource::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and cannot round up to 1.
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

}  // namespace patience
