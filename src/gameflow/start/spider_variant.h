#pragma once

#include <string>

// A variant of Spider is a number of suits and a sequence index: the higher that is, the fewer runs
// are finished in advance.

namespace patience::spider_variant {

inline constexpr int kSequenceIndexes = 4;
/// The runs that go with sequence index 0.
inline constexpr int kFewestRuns = 4;

/// How many sequence indexes the player may choose from.
constexpr int SequenceChoices(int suits) { return suits == 1 ? 3 : 2; }
/// There is no game of seven runs: the step after six is the full game.
constexpr int OfferedRuns(int runs) { return runs == 7 ? 8 : runs; }

std::string SuitsName(int suits);
/// With several suits, the lowest index already has the second name.
std::string DifficultyName(int suits, int sequenceIndex);

}  // namespace patience::spider_variant
