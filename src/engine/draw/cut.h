#pragma once

#include <array>
#include <vector>

#include "engine/draw/draw_list.h"

// A renderer that has to cut a triangle at the edge of its target may take a slower way for the
// whole batch around it; one that is handed only what lies inside need not cut anything.

namespace patience {

/// Appends to `out`, three corners to each triangle, the part of `triangle` that lies within
/// `area`. Positions, uvs and colours are spread over the part as a renderer spreads them over the
/// whole triangle, so that each pixel inside looks the same. Nothing when no part lies inside.
void CutTriangle(const std::array<Vertex, 3>& triangle, const Rect& area, std::vector<Vertex>& out);

}  // namespace patience
