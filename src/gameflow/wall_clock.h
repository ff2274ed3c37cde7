#pragma once

#include <chrono>

#include "engine/services.h"

namespace patience {

/// The device's clock as unix time, with the fraction of a second.
inline double UnixSecondsNow() {
  return std::chrono::duration<double>(Time::Wall().time_since_epoch()).count();
}

}  // namespace patience
