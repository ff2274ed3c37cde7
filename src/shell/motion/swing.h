#pragma once

namespace patience {

/// One axis of a movement back and forth: at or beyond a limit, `position` is put on it and
/// `velocity` is reversed. An axis without velocity is left alone.
inline void TurnAtLimits(float& position, float& velocity, float min, float max) {
  if (velocity == 0 || (position > min && position < max)) return;
  position = position >= max ? max : min;
  velocity = -velocity;
}

}  // namespace patience
