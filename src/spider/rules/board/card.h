#pragma once

#include <cstdint>
#include <string_view>

namespace patience::Spider {

// The identity of a card. What depends on the screen and the settings is in cards/card_define.h.
namespace CardDefine {

enum class Suit : std::uint8_t { Spade, Heart, Club, Diamond };
enum class Value : std::uint8_t {
  Ace,
  Two,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King
};

std::string_view NameOf(Suit suit);
std::string_view NameOf(Value value);

}  // namespace CardDefine

inline constexpr int kSuitCount = 4;
inline constexpr int kRunLength = 13;
inline constexpr int kRunCount = 8;
inline constexpr int kCardCount = kRunCount * kRunLength;

// The suit of a run of the two decks, in a game of so many suits (1 to 4).
CardDefine::Suit SuitOfRun(int suits, int run);

// A card as the rules see it.
struct Card {
  CardDefine::Suit suit = CardDefine::Suit::Spade;
  CardDefine::Value value = CardDefine::Value::Ace;
  bool faceUp = false;

  // 0 for the Ace to 12 for the King.
  int Rank() const { return static_cast<int>(value); }
  bool IsOneAbove(const Card& other) const { return Rank() == other.Rank() + 1; }

  bool operator==(const Card&) const = default;
};

}  // namespace patience::Spider
