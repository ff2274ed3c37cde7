/*
 * Fills a table of 55 numbers from the seed, then yields each new number as the difference of two
 * entries, which replaces the first of them. Seeding and drawing both change the table in place,
 * so the order of their steps is part of the sequence.
 */
#include "spider/rules/deal/subtractive_random.h"

#include <cstdlib>
#include <limits>

namespace patience::Spider {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;

// Subtract unsigned: seeds taken from the clock overflow, and saved deal numbers rely on the wrap.
std::int32_t WrappedDifference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kModulus : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  const bool smallest = seed == std::numeric_limits<std::int32_t>::min();
  // std::abs has no result for the smallest int, so that seed shares the sequence of kModulus. A
  // seed and its negative also give the same sequence.
  std::int32_t mj = kGoldenSeed - (smallest ? kModulus : std::abs(seed));
  std::int32_t mk = 1;
  m_table[kEntries] = mj;
  for (int i = 1; i < kEntries; ++i) {
    // 21 and 55 have no common factor, so i from 1 to 54 reaches each entry below 55 once: 21, 42,
    // 8 and so on.
    const int ii = 21 * i % kEntries;
    m_table[ii] = mk;
    mk = Lifted(WrappedDifference(mj, mk));
    mj = m_table[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= kEntries; ++i) {
      m_table[i] = Lifted(WrappedDifference(m_table[i], m_table[1 + (i + 30) % kEntries]));
    }
  }
}

std::int32_t SubtractiveRandom::Next() {
  m_first = m_first % kEntries + 1;
  m_second = m_second % kEntries + 1;
  const std::int32_t value = WrappedDifference(m_table[m_first], m_table[m_second]);
  // kModulus itself is lowered by one, since NextDouble must stay below 1.
  return m_table[m_first] = value == kModulus ? kModulus - 1 : Lifted(value);
}

double SubtractiveRandom::NextDouble() { return Next() * (1.0 / kModulus); }

}  // namespace patience::Spider
