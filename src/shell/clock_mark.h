#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/services.h"
#include "shell/utils.h"

namespace patience {

/// A moment noted by the device's clock, in whole unix seconds, and by the frame clock, which no
/// setting of the device's clock moves back. A cool-down measured from it never lasts longer than
/// its own length, however far the device's clock is set back while it runs.
struct ClockMark {
  std::int64_t unixSeconds = 0;
  double realSeconds = 0;

  static ClockMark Now() { return {Utils::GetSystemTimeTicks(), Time::RealNow()}; }

  /// The whole seconds since; the longer of the two clocks' counts.
  std::int64_t SecondsSince() const {
    return std::max(Utils::GetSystemTimeTicks() - unixSeconds,
                    static_cast<std::int64_t>(std::floor(Time::RealNow() - realSeconds)));
  }
};

}  // namespace patience
