/*
 * Steps the held timers once per frame.
 */
#include "services/account/vo_timer_mgr.h"

#include <algorithm>

#include "engine/services.h"

namespace patience {

void VoTimerMgr::RemoveTimer(const VoTimer& timer) {
  std::erase_if(timers, [&](const auto& held) { return held.get() == &timer; });
}

void VoTimerMgr::OnFrame() {
  // The copy keeps the timers alive and the loop valid while callbacks change the list; a timer
  // removed meanwhile is skipped.
  for (const auto& timer : std::vector(timers.rbegin(), timers.rend())) {
    if (std::ranges::count(timers, timer) > 0) timer->Update(Time::Delta());
  }
}

}  // namespace patience
