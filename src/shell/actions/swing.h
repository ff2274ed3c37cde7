#pragma once

#include <algorithm>

namespace patience {

/// Whether a count of cycles has any left; -1 never runs out.
constexpr bool HasTimesLeft(int times) { return times > 0 || times == -1; }

/// Moves `value` on between two limits. At either it turns `speed` round and uses up one of
/// `times`.
inline float Swing(float value, float low, float high, float seconds, float& speed, int& times) {
  if (seconds <= 0) return value;  // while time stands still, a limit is not reached again
  value = std::max(low, std::min(value + seconds * speed, high));
  if (value <= low || value >= high) {
    speed = -speed;
    if (times > 0) --times;
  }
  return value;
}

}  // namespace patience
