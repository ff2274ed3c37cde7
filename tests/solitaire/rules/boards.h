#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "solitaire/rules/moves.h"

// Boards written as text: "QS" is the Queen of spades, "TD" the ten of diamonds, "-QS" lies face
// down, and a pile lists its bottom card first.
namespace patience::Solitaire {

inline Face FaceOf(std::string_view name) {
  const auto place = [](std::string_view all, char c) { return static_cast<int>(all.find(c)) + 1; };
  return {place("SHCD", name[1]), place("A23456789TJQK", name[0])};
}

inline Pile PileOf(const std::string& text) {
  Pile pile;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    pile.Push(FaceOf(word.substr(word.size() - 2)), word[0] != '-');
  }
  return pile;
}

struct BoardText {
  std::vector<std::string> columns;
  std::vector<std::string> foundations;  // only the top cards
  std::string stock;
  std::string waste;
};

inline Board BoardOf(const BoardText& text) {
  Board board{.stock = PileOf(text.stock), .waste = PileOf(text.waste)};
  for (size_t i = 0; i < text.columns.size(); ++i) board.columns[i] = PileOf(text.columns[i]);
  for (size_t i = 0; i < text.foundations.size(); ++i) {
    if (text.foundations[i].empty()) continue;
    const Face top = FaceOf(text.foundations[i]);
    for (int rank = kAce; rank <= top.Rank(); ++rank) board.foundations[i].Push({top.Suit(), rank});
  }
  return board;
}

inline void PrintTo(const Place& place, std::ostream* out) {
  *out << "pile " << static_cast<int>(place.status) << "/" << place.column;
}

}  // namespace patience::Solitaire
