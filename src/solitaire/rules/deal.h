#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire/rules/board.h"

namespace patience::Solitaire {

// The 52 card numbers in dealing order: the columns from the left, each bottom first, then the
// stock from its bottom.
using Deal = std::vector<int>;

// Answers a uniform whole number from 0 to `count` - 1.
using Roll = std::function<int(int count)>;

// The "win" list is sorted by difficulty, and bucket j is its first `Buckets[j]` lines.
using Buckets = std::array<int, 4>;
inline constexpr std::array kDifficultyBounds{105, 115, 125};

// Players with fewer wins than this get their deals from the "easy" list.
inline constexpr int kWinsToLeaveEasyDeals = 5;

// Reads a line of a deal list: a JSON array that starts with the 52 card numbers, each once.
std::optional<Deal> ParseDeal(std::string_view line);

// The last element of a line of the "win" list.
std::optional<int> ParseDifficulty(std::string_view line);

Buckets CountBuckets(std::span<const std::string> winLines);

int PickEasyLine(int wins, int lineCount, const Roll& roll);

// `table` holds rows of five: the win count below which the row applies (0 for any), then each
// bucket's chance in percent. Nothing means that the deal is to be shuffled.
std::optional<int> PickWinLine(int wins, std::span<const int> table, const Buckets& buckets,
                               const Roll& roll);

Deal Shuffle(const Roll& roll);

Board LayOut(const Deal& deal);

}  // namespace patience::Solitaire
