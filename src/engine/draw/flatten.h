#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

// Layers of art that always move together are cheaper flattened into one bitmap: the window then
// fills each pixel once instead of once for each layer.

namespace patience {

/// Draws `layer` over `target`, its top left at `at` in the target's pixels, tinted as a quad's
/// colour tints its bitmap. What falls outside the target is left out.
void DrawOver(Bitmap& target, const Bitmap& layer, glm::ivec2 at, Color tint = kWhite);

/// A picture over the shadow of `caster`, a bitmap of its size such as the paper under its marks:
/// the caster's alpha, shifted by `shift` pixels (right and down) and darkened to black of `alpha`,
/// as a quad of the caster tinted so would fall under the picture. The bitmap grows on the sides
/// that the shadow reaches past; `at` is where the picture's top left lies within it.
struct Shadowed {
  Bitmap bitmap;
  glm::ivec2 at;
};
Shadowed WithShadow(const Bitmap& picture, const Bitmap& caster, Vec2 shift, float alpha);

/// How far in from its sides a bitmap is opaque all over, in pixels: every pixel of the rectangle
/// that lies that far in from the left and right, and from the top and bottom, lets nothing
/// through. The same share is taken from each side's length. At least half the size when there is
/// no such rectangle.
glm::ivec2 OpaqueInsets(const Bitmap& bitmap);

/// Where each row of a bitmap, from the top, lets nothing through: the first column of its widest
/// opaque run and the column past its end. Both are 0 in a row that has no opaque pixel.
std::vector<glm::ivec2> OpaqueRuns(const Bitmap& bitmap);

/// Whether the runs hold every pixel from `min` up to but not including `max`, in pixels from the
/// top left; false when that holds no pixel. Pixels outside the bitmap are not opaque.
bool WithinRuns(const std::vector<glm::ivec2>& runs, glm::ivec2 min, glm::ivec2 max);

}  // namespace patience
