#pragma once

#include <SDL.h>

#include "engine/desktop/owned.h"
#include "engine/draw/bitmap.h"

namespace patience {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A copy of a bitmap with straight alpha.
Surface SurfaceOf(const Bitmap& bitmap);

}  // namespace patience
