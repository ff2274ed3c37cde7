#pragma once

#include <string>

#include "data/const_data.h"

namespace patience {

/// Which card, and in which face it is drawn. Two are equal when suit and rank are.
struct CardInfo {
  int cardGrade = 1;
  ConstData::eCardSuit cardSuit = ConstData::eCardSuit::None;
  int cardNum = 0;  // 1 is the ace, 13 the king
  bool isLarge = false;

  /// From 1, the ace of spades, to 52, the king of diamonds.
  int CardId() const { return cardNum + 13 * static_cast<int>(cardSuit) - 13; }
  /// "Heart_12".
  std::string NodeName() const {
    constexpr const char* kSuitNames[] = {"None", "Spade", "Heart", "Club", "Diamond"};
    return kSuitNames[static_cast<int>(cardSuit)] + ("_" + std::to_string(cardNum));
  }

  bool Equals(const CardInfo& other) const {
    return cardSuit == other.cardSuit && cardNum == other.cardNum;
  }
  bool operator==(const CardInfo& other) const { return Equals(other); }
};

}  // namespace patience
