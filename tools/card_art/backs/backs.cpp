#include "card_shape.h"
#include "drawing/shapes.h"
#include "picture.h"

namespace patience::art {

std::vector<Picture> BackPictures() {
  Svg svg(kCard.width, kCard.height);
  DrawCardShape(svg, 0.3, Fill(kPaper));
  DrawCardShape(svg, 3, Fill(0x24488A));
  svg.Clipped(RoundedRect(kCard.Inset(4), 2), [&] {
    ForGrid(kCard, {8, 6}, 0.5, [&](Point at, int, int) {
      svg.Stamp(kLozenge, {at, 0.4}, Fill(kWhite, 0.25));
    });
  });
  svg.Path(Star(8, 15, 7, kCard.Centre()), Fill(kGold));
  DrawCardEdge(svg, 0x747166);
  return {{"backs/0", svg}};
}

}  // namespace patience::art
