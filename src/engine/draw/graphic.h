#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

/// What a graphic remembers of its pixels from frame to frame. While it grows or shrinks it keeps
/// drawing the ones it has; it is rasterised exactly once its size has come to rest.
struct RasterSlot {
  std::weak_ptr<const Bitmap> bitmap;
  long source = 0;    // what the bitmap shows
  float drawnAt = 0;  // device pixels to the unit of the bitmap
  Vec2 drawnSize{0, 0};
  Vec2 lastWanted{0, 0};
};

/// A component that draws.
class Graphic : public Component {
 public:
  Color color = kWhite;
};

}  // namespace patience
