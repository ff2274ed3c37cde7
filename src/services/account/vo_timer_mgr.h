#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "services/account/vo_timer.h"

namespace patience {

/// Updates its timers every frame, the newest first. A callback may add and remove timers.
class VoTimerMgr : public Published<VoTimerMgr> {
 public:
  void AddTimer(std::shared_ptr<VoTimer> timer) { timers.push_back(std::move(timer)); }
  void RemoveTimer(const VoTimer& timer);

 private:
  void OnFrame() override;

  std::vector<std::shared_ptr<VoTimer>> timers;
};

}  // namespace patience
