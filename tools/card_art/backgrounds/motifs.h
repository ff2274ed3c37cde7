/*
 * Lists the painters that the table of backgrounds can choose from, grouped by the source file
 * that holds them. They all take a Stage and return nothing, because the table stores them as one
 * kind of function pointer. A new painter needs that same shape, a declaration here and a row in
 * the table.
 */
#pragma once

#include "backgrounds/stage.h"

namespace patience::art::motif {

// Table tops and abstract designs: surfaces.cpp.
void Cloth(Stage&);
void CardTable(Stage&);
void Planks(Stage&);
void Parquet(Stage&);
void Marble(Stage&);
void Upholstery(Stage&);
void Facets(Stage&);
void Contours(Stage&);
void Ribbons(Stage&);
void Bokeh(Stage&);
void Sunburst(Stage&);
void Rangoli(Stage&);

// Open country: landscapes.cpp.
void Alps(Stage&);
void Dunes(Stage&);
void Forest(Stage&);
void Windmill(Stage&);
void Canyon(Stage&);
void Pyramids(Stage&);
void Village(Stage&);
void Savanna(Stage&);
void Lavender(Stage&);
void Castle(Stage&);
void Pagoda(Stage&);
void Volcano(Stage&);

// Sea and sky: horizons.cpp.
void Sunset(Stage&);
void Island(Stage&);
void Beacon(Stage&);
void Skyline(Stage&);
void NightSky(Stage&);
void Aurora(Stage&);
void Balloons(Stage&);
void Space(Stage&);
void Lanterns(Stage&);
void Icebergs(Stage&);
void Bridge(Stage&);
void Fireworks(Stage&);

// Seen from close by: gardens.cpp.
void Bamboo(Stage&);
void Blossom(Stage&);
void Pond(Stage&);
void Reef(Stage&);
void Autumn(Stage&);
void Jungle(Stage&);

}  // namespace patience::art::motif
