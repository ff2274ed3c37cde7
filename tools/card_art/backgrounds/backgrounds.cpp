#include "picture.h"

namespace patience::art {

std::vector<Picture> BackgroundPictures() {
  Svg svg(800, 1066);
  svg.Rect(svg.Bounds(), Fill(svg.Radial({{0, 0x1F7A55}, {1, 0x0B3D2B}}, {0.5, 0.42}, 0.75)));
  svg.Rect(svg.Bounds(),
           Fill(svg.Tile(6, 6, [&] { svg.Path("M0 0H3V6H6V3H0Z", Fill(kBlack, 0.04)); })));
  return {{"backgrounds/0", svg}};
}

}  // namespace patience::art
