#include "spider/rules/board/card.h"

#include <array>

namespace patience::Spider::CardDefine {

std::string_view NameOf(Suit suit) {
  static constexpr std::array<std::string_view, kSuitCount> kNames = {"Spade", "Heart", "Club",
                                                                      "Diamond"};
  return kNames[static_cast<int>(suit)];
}

std::string_view NameOf(Value value) {
  static constexpr std::array<std::string_view, kRunLength> kNames = {
      "Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
      "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
  return kNames[static_cast<int>(value)];
}

}  // namespace patience::Spider::CardDefine
