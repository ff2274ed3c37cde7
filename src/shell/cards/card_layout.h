#pragma once

// Where the four sprites of a card face sit. One layout serves every grade and both prints: the
// large-print sprites simply fill more of the same boxes. tools/card_art draws to these figures.
namespace patience::card_layout {

// A sprite's centre and natural size in card units: origin at the card's centre, y up.
struct Box {
  float x;
  float y;
  float width;
  float height;
};

inline constexpr Box kCard{0, 0, 64, 87};
inline constexpr Box kRank{-13, 25.5f, 32, 30};
inline constexpr Box kSmallSuit{16, 25.5f, 26, 30};
inline constexpr Box kBigSuit{0, -13.5f, 56, 52};
inline constexpr Box kCourt = kBigSuit;

inline constexpr float kCornerRadius = 6;

}  // namespace patience::card_layout
