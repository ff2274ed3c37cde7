#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

struct Refinement;

/// What a graphic remembers of its pixels from frame to frame. While it grows or shrinks it keeps
/// drawing the ones it has; it is rasterised exactly once its size has come to rest. Where it has
/// pixels to show meanwhile, the new ones are drawn off the frame.
struct RasterSlot {
  std::weak_ptr<const Bitmap> bitmap;
  long source = 0;    // what the bitmap shows
  float drawnAt = 0;  // device pixels to the unit of the bitmap
  Vec2 drawnSize{0, 0};
  Vec2 lastWanted{0, 0};
  std::shared_ptr<Refinement> refining;  // the pixels being drawn off the frame
};

/// A component that draws.
class Graphic : public Component {
 public:
  Color color = kWhite;
};

}  // namespace patience
