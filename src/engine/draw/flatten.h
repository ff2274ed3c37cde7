#pragma once

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

// Layers of art that always move together are cheaper flattened into one bitmap: the window then
// fills each pixel once instead of once for each layer.

namespace patience {

/// Draws `layer` over `target`, its top left at `at` in the target's pixels, tinted as a quad's
/// colour tints its bitmap. What falls outside the target is left out.
void DrawOver(Bitmap& target, const Bitmap& layer, glm::ivec2 at, Color tint = kWhite);

/// How far in from its sides a bitmap is opaque all over, in pixels: every pixel of the rectangle
/// that lies that far in from the left and right, and from the top and bottom, lets nothing
/// through. The same share is taken from each side's length. At least half the size when there is
/// no such rectangle.
glm::ivec2 OpaqueInsets(const Bitmap& bitmap);

}  // namespace patience
