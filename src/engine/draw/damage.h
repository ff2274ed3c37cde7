#pragma once

#include <optional>

#include "engine/draw/draw_list.h"

namespace patience {

/// The quad's area on the target, within its clip; empty when none of it shows.
Rect BoundsOf(const Quad& quad);

/// How many pixels the list fills within `area`, counting each layer.
float CoverOf(const DrawList& list, const Rect& area);

/// The smallest rectangle, in whole device pixels, outside which `after` gives the same picture as
/// `before`: around what came, went, changed or was reordered. Empty for equal lists. Once it holds
/// all of `enough`, the search stops and returns a rectangle that does.
Rect Damage(const DrawList& before, const DrawList& after, std::optional<Rect> enough = {});

/// How many quads at the back of `after` are those at the back of `before`, when together they
/// fill more than `layers` times `area`; else none. Kept drawn apart, such quads need not be drawn
/// again while they stay.
size_t StillBack(const DrawList& before, const DrawList& after, const Rect& area, float layers);

}  // namespace patience
