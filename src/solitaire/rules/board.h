#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "solitaire/rules/card_status.h"
#include "solitaire/rules/face.h"

namespace patience::Solitaire {

inline constexpr int kColumns = 7;

// The cards of one place, bottom first; the face-down ones are the lowest. It owns no heap memory,
// so a search can copy whole boards cheaply.
class Pile {
 public:
  int Size() const { return m_size; }
  bool Empty() const { return m_size == 0; }
  int FaceDown() const { return m_faceDown; }
  int FaceUp() const { return m_size - m_faceDown; }
  Face Top() const { return m_cards[m_size - 1]; }
  Face operator[](int index) const { return m_cards[index]; }
  std::span<const Face> Cards() const { return {m_cards.data(), m_size}; }

  void Push(Face face, bool faceUp = true) {
    m_cards[m_size++] = face;
    if (!faceUp) m_faceDown = m_size;
  }
  Face Pop() {
    if (m_faceDown == m_size) --m_faceDown;
    return m_cards[--m_size];
  }
  void TurnTopUp() {
    if (!Empty() && FaceUp() == 0) --m_faceDown;
  }

 private:
  std::array<Face, kDeckSize> m_cards;
  std::uint8_t m_size = 0;
  std::uint8_t m_faceDown = 0;
};

// Names a pile. The stock and the waste have no column.
struct Place {
  CardStatus status = CardStatus::None;
  int column = -1;

  bool operator==(const Place&) const = default;
};

inline constexpr Place kStock{CardStatus::Pile};
inline constexpr Place kWaste{CardStatus::Trans};
constexpr Place Column(int index) { return {CardStatus::Table, index}; }
constexpr Place Foundation(int index) { return {CardStatus::Dest, index}; }

// A position of the game: what the rules need to know of the table.
struct Board {
  Pile stock;
  Pile waste;
  std::array<Pile, kColumns> columns;
  std::array<Pile, kSuits> foundations;

  Pile& At(Place place);
  const Pile& At(Place place) const;

  // Whether `face` may be laid there. Columns build down in alternating colours from a King,
  // foundations build up in suit from an Ace, and nothing is laid on the stock or the waste.
  bool Accepts(Place place, Face face) const;

  // The cards of the stock and the waste together.
  int Undealt() const { return stock.Size() + waste.Size(); }
  int FaceDownInColumns() const;
  int OnFoundations() const;
  bool IsWon() const { return OnFoundations() == kDeckSize; }
};

}  // namespace patience::Solitaire
