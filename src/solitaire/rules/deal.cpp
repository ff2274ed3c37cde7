/*
 * Turns lines of the deal lists into deals, picks the line to play and lays a deal out on a board.
 * Win lines are first counted into buckets, then one roll picks a bucket and a second a line
 * within it. Where no line is picked, the answer is empty and a shuffled deck can stand in. Chance
 * enters only through the `Roll` passed in.
 */
#include "solitaire/rules/deal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

namespace patience::Solitaire {
namespace {

constexpr int kFirstGameLine = 8;
constexpr size_t kRowSize = 1 + std::tuple_size_v<Buckets>;

Deal SortedDeck() {
  Deal deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 1);
  return deck;
}

// Empty unless the text is an array of whole numbers.
std::vector<int> ParseNumbers(std::string_view line) {
  // Bad syntax gives a discarded value instead of an exception, and the array test below turns it
  // away.
  const auto json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  const auto whole = [](const nlohmann::json& value) { return value.is_number_integer(); };
  if (!json.is_array() || !std::all_of(json.begin(), json.end(), whole)) return {};
  return json.get<std::vector<int>>();
}

// The buckets' chances for a player; none when no row applies.
std::span<const int> ChancesFor(int wins, std::span<const int> table) {
  // The first row that fits is used, so order matters: with limits 5, 10 and 0, a player with 7
  // wins gets the second row.
  for (; table.size() >= kRowSize; table = table.subspan(kRowSize)) {
    if (table[0] == 0 || table[0] > wins) return table.subspan(1, kRowSize - 1);
  }
  return {};
}

}  // namespace

std::optional<Deal> ParseDeal(std::string_view line) {
  Deal deal = ParseNumbers(line);
  // Cuts off what follows the cards, and fills a short line with zeros, which the permutation test
  // rejects.
  deal.resize(kDeckSize);
  if (!std::ranges::is_permutation(deal, SortedDeck())) return std::nullopt;
  return deal;
}

// From `[4,9,110]` the text after the last comma is `110]`, which gets a new bracket and reads as
// 110.
std::optional<int> ParseDifficulty(std::string_view line) {
  // Thousands of lines are looked at on every start, so only their ends are parsed.
  const auto numbers = ParseNumbers("[" + std::string(line.substr(line.find_last_of("[,") + 1)));
  if (numbers.empty()) return std::nullopt;
  return numbers.back();
}

Buckets CountBuckets(std::span<const std::string> winLines) {
  const int lineCount = static_cast<int>(winLines.size());
  Buckets buckets{};
  for (int i = 0; i < lineCount; ++i) {
    const auto difficulty = ParseDifficulty(winLines[i]);
    if (!difficulty) continue;
    // Difficulty 105 falls in bucket 0 and 106 in bucket 1. Past 125 the loop can stop, since the
    // list is sorted.
    const auto bound = std::ranges::lower_bound(kDifficultyBounds, *difficulty);
    if (bound == kDifficultyBounds.end()) break;
    buckets[bound - kDifficultyBounds.begin()] = i + 1;
  }
  buckets.back() = lineCount;
  return buckets;
}

int PickEasyLine(int wins, int lineCount, const Roll& roll) {
  return wins == 0 || lineCount < 1 ? kFirstGameLine : roll(lineCount);
}

std::optional<int> PickWinLine(int wins, std::span<const int> table, const Buckets& buckets,
                               const Roll& roll) {
  const int percent = roll(100);
  const auto chances = ChancesFor(wins, table);
  long long sum = 0;
  for (size_t j = 0; j < chances.size(); ++j) {
    sum += chances[j];
    // With chances 20, 30 and 50, a roll of 35 passes 20 and stops at 50, in bucket 1. Chances
    // that add up to less than 100 leave the rest to shuffling.
    if (percent >= sum) continue;
    if (buckets[j] < 1) break;
    return roll(buckets[j]);
  }
  return std::nullopt;
}

Deal Shuffle(const Roll& roll) {
  Deal deal;
  for (Deal deck = SortedDeck(); !deck.empty();) {
    const auto drawn = deck.begin() + roll(static_cast<int>(deck.size()));
    deal.push_back(*drawn);
    deck.erase(drawn);
  }
  return deal;
}

Board LayOut(const Deal& deal) {
  Board board;
  auto next = deal.begin();
  for (int i = 0; i < kColumns; ++i) {
    for (int k = 0; k <= i; ++k) board.columns[i].Push(Face(*next++), k == i);
  }
  while (next != deal.end()) board.stock.Push(Face(*next++), false);
  return board;
}

}  // namespace patience::Solitaire
