/*
 * Looks up the names of suits and values, and the suit of a run, in fixed tables; callers must
 * pass values within range.
 */
#include "spider/rules/board/card.h"

#include <array>

namespace patience::Spider::CardDefine {

std::string_view NameOf(Suit suit) {
  // The order must follow the Suit enumeration, whose value is the index.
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

namespace patience::Spider {

CardDefine::Suit SuitOfRun(int suits, int run) {
  using enum CardDefine::Suit;
  // Rows go by the number of suits less one, columns by the run. With 3 suits, run 3 reads row 2
  // and gives Spade; that row holds three Spade, three Heart and two Club runs.
  static constexpr CardDefine::Suit kRunSuits[kSuitCount][kRunCount] = {
      {Spade, Spade, Spade, Spade, Spade, Spade, Spade, Spade},
      {Spade, Heart, Spade, Heart, Spade, Heart, Spade, Heart},
      {Spade, Heart, Club, Spade, Spade, Heart, Club, Heart},
      {Spade, Heart, Club, Diamond, Spade, Heart, Club, Diamond},
  };
  return kRunSuits[suits - 1][run];
}

}  // namespace patience::Spider
