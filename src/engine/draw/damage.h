#pragma once

#include <functional>
#include <span>

#include "engine/draw/draw_list.h"

namespace patience {

/// The quad's area on the target, within its clip; empty when none of it shows.
Rect BoundsOf(const Quad& quad);

/// How many pixels the quads fill within `area`, counting each layer.
float CoverOf(std::span<const Quad> list, const Rect& area);
/// The same, of quads with these bounds.
float CoverOf(std::span<const Rect> bounds, const Rect& area);

/// The smallest rectangle, in whole device pixels, outside which `after` gives the same picture as
/// `before`: around what came, went, changed or was reordered. Empty for equal lists. As it grows,
/// `enough` is asked now and then whether what was found is enough to know; once it says so, the
/// search stops and returns that.
Rect Damage(const DrawList& before, const DrawList& after,
            const std::function<bool(const Rect&)>& enough = {});

/// How many quads at the back of `after` are those at the back of `before`, when together they
/// fill more than `layers` times `area`; else none. Kept drawn apart, such quads need not be drawn
/// again while they stay.
size_t StillBack(const DrawList& before, const DrawList& after, const Rect& area, float layers);

/// How much of `area` the quads of `after` beyond its first `kept` cover that are the same in
/// `before`, with all those under them: what has come to rest over a back kept apart.
float StillBeyond(size_t kept, const DrawList& before, const DrawList& after, const Rect& area);

}  // namespace patience
