#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The wand effect, in canvas units: a wand that knocks on its origin. Its child "MagicWand"
/// carries the `MagicWandBehaviour`.
Node& BuildMagicWand(Node& parent);

}  // namespace patience
