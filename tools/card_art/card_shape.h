#pragma once

#include "drawing/svg.h"
#include "shell/cards/card_layout.h"

// The game's card layout in picture coordinates.
namespace patience::art {

constexpr Area OnCard(const card_layout::Box& box) {
  return {(card_layout::kCard.width - box.width) / 2 + box.x,
          (card_layout::kCard.height - box.height) / 2 - box.y, box.width, box.height};
}

inline constexpr Area kCard = OnCard(card_layout::kCard);
inline constexpr double kCardCorner = card_layout::kCornerRadius;

// Paints the card's shape, `inset` from its edge, with corners that stay concentric.
inline void DrawCardShape(Svg& svg, double inset, const Paint& paint) {
  svg.Rect(kCard.Inset(inset), paint, kCardCorner - inset);
}

// The fine line that separates a card from the ones it overlaps.
inline void DrawCardEdge(Svg& svg, Colour colour) {
  constexpr double kWidth = 0.9;
  DrawCardShape(svg, kWidth / 2, Stroke(colour, kWidth));
}

}  // namespace patience::art
