#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace patience {

/// The templates of the win animations, by index. Each is a root in the world that fills the screen
/// at scale 1, and carries a `WinAni3dEvents`.
std::vector<Prefab> WinAnimationTemplates();

}  // namespace patience
