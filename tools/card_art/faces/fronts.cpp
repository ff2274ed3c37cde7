#include "faces/fronts.h"

#include "card_shape.h"
#include "drawing/shapes.h"

namespace patience::art {

void DrawFront(Svg& svg, const Front& front) {
  DrawCardShape(svg, 0.3, Fill(svg.Linear({{0.3, front.paper}, {1, front.shade}})));
  if (front.watermark) {
    svg.Clipped(RoundedRect(kCard.Inset(0.5), kCardCorner), [&] { front.watermark(svg, front); });
  }
  if (front.ornament) {
    svg.Group({OnCard(card_layout::kBigSuit).Centre()}, [&] { front.ornament(svg, front); });
  }
  if (front.border) front.border(svg, front);
  DrawCardEdge(svg, front.accent.Darker(0.25));
}

}  // namespace patience::art
