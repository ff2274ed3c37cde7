/*
 * Rebuilds classic deals from their numbers and converts replay steps to and from text.
 * MakeClassicDeal shuffles with its own generator, deals 44 cards to the columns and cuts the rest
 * into stock rows. Steps count from 1 in text and from 0 in a Move.
 */
#include "spider/rules/moves/replay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "spider/rules/board/fields.h"

namespace patience::Spider {
namespace {

using enum CardDefine::Suit;

// The suit of each run of the two decks, by the number of suits in play.
constexpr CardDefine::Suit kClassicRunSuits[kSuitCount][kRunCount] = {
    {Spade, Spade, Spade, Spade, Spade, Spade, Spade, Spade},
    {Spade, Spade, Heart, Heart, Spade, Spade, Heart, Heart},
    {Club, Spade, Heart, Spade, Club, Spade, Heart, Heart},
    {Club, Spade, Heart, Diamond, Club, Spade, Heart, Diamond},
};

constexpr int kFullPasses = 4;
constexpr int kLongColumns[] = {0, 3, 6, 9};
constexpr std::pair<int, int> kExchangedColumns[] = {{1, 9}, {2, 6}};

std::vector<Card> ClassicShuffle(int dealNumber, int suits) {
  std::vector<Card> cards;
  for (const auto suit : kClassicRunSuits[std::clamp(suits, 1, kSuitCount) - 1]) {
    for (int rank = 0; rank < kRunLength; ++rank)
      cards.push_back({suit, static_cast<CardDefine::Value>(rank)});
  }
  // Unsigned, because the product wraps. The sign bit never reaches the bits that are used.
  auto state = static_cast<std::uint32_t>(dealNumber);
  // Each pass settles position n - 1 with a card drawn from the first n, so the deck fills from
  // its end; the reversal below puts the first draw first.
  for (std::uint32_t n = kCardCount; n > 0; --n) {
    state = state * 214013 + 2531011;
    std::swap(cards[(state >> 16 & 0x7FFF) % n], cards[n - 1]);
  }
  std::ranges::reverse(cards);
  return cards;
}

}  // namespace

Board MakeClassicDeal(int dealNumber, int suits) {
  const std::vector<Card> cards = ClassicShuffle(dealNumber, suits);
  Board board;
  auto next = cards.begin();
  for (int pass = 0; pass < kFullPasses; ++pass) {
    for (Column& column : board.columns) column.push_back(*next++);
  }
  for (const int column : kLongColumns) board.columns[column].push_back(*next++);
  // The 60 cards left make six rows, cut from the end, so the last stock row holds the cards that
  // follow those of the columns.
  for (auto end = cards.end(); end != next; end -= StackCount)
    board.stock.emplace_back(end - StackCount, end);

  // Columns and stock rows are exchanged alike, so each stock card still meets its column. The
  // long columns 0, 3, 6 and 9 become 0 to 3.
  for (const auto& [a, b] : kExchangedColumns) {
    std::swap(board.columns[a], board.columns[b]);
    for (auto& row : board.stock) std::swap(row[a], row[b]);
  }
  return board;
}

Step Step::Parse(std::string_view entry) {
  if (Trim(entry) == "D") return {Kind::Deal};
  const auto halves = Split(entry, ':');
  const auto rest = Split(halves.back(), '>');
  // "3:5>1" passes and becomes column 2, position 4, to column 0; a missing or extra separator
  // gives a default Step.
  if (halves.size() != 2 || rest.size() != 2) return {};
  const auto from = ParseIntIn(halves[0], 1, StackCount);
  const auto position = ParseIntIn(rest[0], 1, kCardCount);
  const auto to = ParseIntIn(rest[1], 1, StackCount);
  if (!from || !position || !to) return {};
  return {Kind::Move, {{*from - 1, *position - 1}, *to - 1}};
}

std::string Step::Text() const {
  if (kind != Kind::Move) return kind == Kind::Deal ? "D" : "P";
  return fmt::format("{}:{}>{}", move.from.column + 1, move.from.position + 1, move.to + 1);
}

}  // namespace patience::Spider
