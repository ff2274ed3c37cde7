/*
 * Builds a fixed deck from paired arrays of values and suits, 50 stock cards followed by 54 table
 * cards. ProcessSpecialDeals with five stock rows takes them in that order: 50 to the stock, 44 to
 * the columns and 10 as the opening row.
 */
#include "spider/rules/deal/deal.h"

namespace patience::Spider {
namespace {

// Values run from 1 (Ace) to 13 (King) and types are suits. Each line is a row of the stock...
constexpr int testExtraCardValues[] = {
    10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  //
    10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  //
    10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  //
    10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  //
    10, 9, 8, 7, 6, 5, 4, 3, 2, 1,  //
};
constexpr int tetstExtraCardTypes[] = {
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  //
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  //
};

// ...or of the table, the last being the opening row.
constexpr int testDeskCardValues[] = {
    11, 12, 13, 11, 12, 13, 11, 12, 13, 11,  //
    12, 13, 11, 12, 13, 1,  2,  3,  4,  5,   //
    6,  7,  8,  9,  10, 11, 12, 13, 1,  2,   //
    3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  //
    13, 1,  2,  3,                           //
    13, 12, 11, 10, 9,  8,  7,  6,  5,  4,   //
};
// Entry i is the suit of testDeskCardValues[i], so the two arrays must change together. The short
// line is a fifth row that reaches only the first four columns.
constexpr int testDeskCardTypes[] = {
    3, 3, 3, 0, 0, 0, 1, 1, 1, 2,  //
    2, 2, 3, 3, 3, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 0, 0, 0,                    //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
};

// Both arrays share N, so lists of different lengths do not compile. A listed 10 is stored as 9,
// because the Ace is 0 in CardDefine::Value.
template <std::size_t N>
void Append(std::vector<Card>& cards, const int (&values)[N], const int (&types)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    cards.push_back(
        {static_cast<CardDefine::Suit>(types[i]), static_cast<CardDefine::Value>(values[i] - 1)});
  }
}

}  // namespace

std::vector<Card> GetTestGame() {
  std::vector<Card> cards;
  Append(cards, testExtraCardValues, tetstExtraCardTypes);
  Append(cards, testDeskCardValues, testDeskCardTypes);
  return cards;
}

}  // namespace patience::Spider
