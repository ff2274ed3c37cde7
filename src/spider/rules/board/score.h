// What each event is worth. Three suits score like one.
#pragma once

namespace patience::Spider {

namespace CardDefine {
constexpr int GetScoreMultiples(int nSuitHardCount) {
  return nSuitHardCount == 2 || nSuitHardCount == 4 ? 3 : 1;
}
}  // namespace CardDefine

inline constexpr int kUndoCost = 5;
inline constexpr int kHintCost = 5;

// For a card that a move uncovers; one uncovered by a leaving run earns nothing.
constexpr int RevealScore(int suits) { return 10 * CardDefine::GetScoreMultiples(suits); }
constexpr int RunScore(int suits) { return 120 * CardDefine::GetScoreMultiples(suits); }

}  // namespace patience::Spider
