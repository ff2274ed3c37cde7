#pragma once

#include "drawing/svg.h"

// Ornaments that faces, backs and backgrounds share. Each is drawn about the origin.
namespace patience::art {

// Polished metal, lit from the top left.
Ink Foil(Svg& svg, Colour metal);

void DrawGlow(Svg& svg, Point centre, double radius, Colour colour, double opacity);
void DrawBlossom(Svg& svg, const Place& place, Colour petal, Colour heart);
void DrawWreath(Svg& svg, double radius, const Paint& leaf);
void DrawSnowflake(Svg& svg, double radius, const Paint& line);
// Interlaced wavy rings, as on a banknote.
void DrawGuilloche(Svg& svg, int lobes, double radius, double swell, const Paint& line);
// A hot-air balloon about 40 units tall.
void DrawBalloon(Svg& svg, Colour cloth, Colour stripe);
// A sailing boat about 36 units tall, with its waterline on the origin.
void DrawSailboat(Svg& svg, Colour hull, Colour sail);
// A lighthouse 46 units tall, standing on the origin, with its beams.
void DrawLighthouse(Svg& svg, Colour wall, Colour stripe, Colour light);
// A planet of radius 10 with a tilted ring.
void DrawRingedPlanet(Svg& svg, Colour body, Colour ring);
// A koi about 30 units long, swimming up.
void DrawKoi(Svg& svg, Colour body, Colour patch);

}  // namespace patience::art
