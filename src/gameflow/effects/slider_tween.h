#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/slider.h"

namespace patience::tween {

/// Moves a bar from where it is now to `value`.
inline Tween Fill(Slider& bar, float value, float duration) {
  return Value(bar, bar.Value(), value, duration, [&bar](float now) { bar.SetValue(now); });
}

}  // namespace patience::tween
