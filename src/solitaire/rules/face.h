#pragma once

#include <cstdint>

namespace patience::Solitaire {

inline constexpr int kSuits = 4;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;
inline constexpr int kDeckSize = kSuits * kKing;

// Which card of the deck this is. Suits are 1 spade, 2 heart, 3 club and 4 diamond; card numbers
// run from 1 to 52 in that order.
class Face {
 public:
  constexpr Face() = default;
  constexpr explicit Face(int number) : Face((number - 1) / kKing + 1, (number - 1) % kKing + 1) {}
  constexpr Face(int suit, int rank)
      : m_suit(static_cast<std::uint8_t>(suit)), m_rank(static_cast<std::uint8_t>(rank)) {}

  constexpr int Suit() const { return m_suit; }
  constexpr int Rank() const { return m_rank; }
  constexpr int Number() const { return (m_suit - 1) * kKing + m_rank; }

  bool operator==(const Face&) const = default;

 private:
  std::uint8_t m_suit = 0;
  std::uint8_t m_rank = 0;
};

// Odd suits are black and even suits red.
constexpr bool IsDifferentColor(int suit1, int suit2) { return suit1 % 2 != suit2 % 2; }

}  // namespace patience::Solitaire
