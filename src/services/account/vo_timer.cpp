/*
 * Adds up frame time and calls back once the interval is reached.
 */
#include "services/account/vo_timer.h"

#include "services/account/vo_timer_mgr.h"

namespace patience {

void VoTimer::Update(float dt) {
  duration += dt;
  if (duration < interval) return;
  if (const OnTimeOut timeOut = timeoutDelegate) timeOut(*this);  // a copy: it may drop itself
  if (repeated) {
    // The excess carries over: with an interval of 2, a duration of 2.5 leaves 0.5.
    duration -= interval;
  } else {
    Invalid();
  }
}

void VoTimer::Invalid() {
  timeoutDelegate = nullptr;
  if (VoTimerMgr* manager = VoTimerMgr::current()) manager->RemoveTimer(*this);
}

}  // namespace patience
