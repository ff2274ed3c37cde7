#pragma once

#include "engine/draw/draw_list.h"

namespace patience {

/// Cuts from a list what lies behind its large opaque quads, such as a dialog's sheet. The picture
/// stays the same; without a graphics card, drawing it costs by the pixel.
void RemoveOverdraw(DrawList& list);

}  // namespace patience
