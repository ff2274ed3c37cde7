// Cards as the Spider tests write them: "#5S 7S 10H" is a face-down five under two face-up cards.
#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "spider/rules/board/board.h"
#include "spider/rules/board/fields.h"

namespace patience::Spider {

inline constexpr std::array<std::string_view, kRunLength> kRankNames = {
    "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
inline constexpr std::string_view kSuitLetters = "SHCD";

// "KS-7S" stands for the run between the two.
inline Column Cards(std::string_view text) {
  const auto parse = [](std::string_view word) {
    const bool faceUp = !word.starts_with('#');
    const auto rank = word.substr(!faceUp, word.size() - 1 - !faceUp);
    return Card{
        static_cast<CardDefine::Suit>(kSuitLetters.find(word.back())),
        static_cast<CardDefine::Value>(std::ranges::find(kRankNames, rank) - kRankNames.begin()),
        faceUp};
  };
  Column cards;
  for (const auto& word : SplitItems(text, ' ')) {
    const auto ends = Split(word, '-');
    Card card = parse(ends.front());
    for (int rank = card.Rank(); rank >= parse(ends.back()).Rank(); --rank) {
      card.value = static_cast<CardDefine::Value>(rank);
      cards.push_back(card);
    }
  }
  return cards;
}

// Columns are parted by "|". Those not named hold `rest`.
inline Columns Tableau(std::string_view text, std::string_view rest = "") {
  auto named = Split(text, '|');
  named.resize(StackCount, std::string(rest));
  Columns columns;
  std::ranges::transform(named, columns.begin(), [](auto column) { return Cards(Trim(column)); });
  return columns;
}

inline std::string Text(const Card& card) {
  return (card.faceUp ? "" : "#") + std::string(kRankNames[card.Rank()]) +
         kSuitLetters[static_cast<int>(card.suit)];
}

inline void PrintTo(const Card& card, std::ostream* out) { *out << Text(card); }
inline void PrintTo(const Move& move, std::ostream* out) {
  *out << move.from.column << ':' << move.from.position << '>' << move.to;
}

}  // namespace patience::Spider
