#pragma once

#include "drawing/svg.h"

namespace patience::art {

// The colours of a back: its ground, the ink of its pattern and figures, and one highlight.
struct Livery {
  Colour ground;
  Colour ink;
  Colour accent;
};

// The figure on a back. It is drawn about the card's centre, on a field 58 wide and 81 tall.
using Emblem = void (*)(Svg&, const Livery&);

namespace emblem {

// Heraldry and ornament: crests.cpp.
void Medallion(Svg&, const Livery&);
void TwinRosettes(Svg&, const Livery&);
void Mandala(Svg&, const Livery&);
void Compass(Svg&, const Livery&);
void Shield(Svg&, const Livery&);
void Crown(Svg&, const Livery&);
void FourSuits(Svg&, const Livery&);
void Gem(Svg&, const Livery&);
void Anchor(Svg&, const Livery&);
void Key(Svg&, const Livery&);
void RoseWindow(Svg&, const Livery&);
void Skyscraper(Svg&, const Livery&);
void Kilim(Svg&, const Livery&);
void Knot(Svg&, const Livery&);
void Clockwork(Svg&, const Livery&);
void Sweetheart(Svg&, const Livery&);
void Quilt(Svg&, const Livery&);
void LaurelSpade(Svg&, const Livery&);

// Animals: creatures.cpp.
void Cobweb(Svg&, const Livery&);
void Butterfly(Svg&, const Livery&);
void Owl(Svg&, const Livery&);
void Fox(Svg&, const Livery&);
void Cat(Svg&, const Livery&);
void Koi(Svg&, const Livery&);
void Bee(Svg&, const Livery&);
void Whale(Svg&, const Livery&);
void Peacock(Svg&, const Livery&);
void Swan(Svg&, const Livery&);
void Stag(Svg&, const Livery&);
void Scarab(Svg&, const Livery&);

// Plants, weather and travel: vignettes.cpp.
void Moon(Svg&, const Livery&);
void Sun(Svg&, const Livery&);
void Snowflake(Svg&, const Livery&);
void Lotus(Svg&, const Livery&);
void Tree(Svg&, const Livery&);
void Blossoms(Svg&, const Livery&);
void Sunflower(Svg&, const Livery&);
void Citrus(Svg&, const Livery&);
void Toadstool(Svg&, const Livery&);
void Cactus(Svg&, const Livery&);
void Peak(Svg&, const Livery&);
void Rainbow(Svg&, const Livery&);
void Sailboat(Svg&, const Livery&);
void Lighthouse(Svg&, const Livery&);
void Balloon(Svg&, const Livery&);
void Planet(Svg&, const Livery&);
void Rocket(Svg&, const Livery&);
void Lantern(Svg&, const Livery&);
void Shell(Svg&, const Livery&);

}  // namespace emblem

}  // namespace patience::art
