#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace patience::tween {

/// Shrinks a node to nothing at once, and lets it spring to `scale`.
inline Tween PopIn(Node& node, float duration, Vec2 scale = {1, 1}) {
  node.SetScale(0);
  return Scale(node, scale, duration).SetEase(Ease::OutBack);
}

}  // namespace patience::tween
