/*
 * Builds text keys for Spider variants and translates them.
 */
#include "gameflow/start/spider_variant.h"

#include "engine/services.h"

namespace patience::spider_variant {

std::string SuitsName(int suits) { return Tr(fmt::format("{} Suit", suits)); }

std::string DifficultyName(int suits, int sequenceIndex) {
  constexpr int kHardest = 2;
  const int level = suits == 1 ? sequenceIndex : sequenceIndex + 1;
  // Hidden tiles are named too: two suits at index 3 give 4, clamped to 2.
  return Tr(fmt::format("Difficulty_{}", std::clamp(level, 0, kHardest)));
}

}  // namespace patience::spider_variant
