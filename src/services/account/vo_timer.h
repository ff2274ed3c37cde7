#pragma once

#include <functional>

namespace patience {

/// A one-shot or repeating timer on the game clock; `VoTimerMgr` drives it.
class VoTimer {
 public:
  using OnTimeOut = std::function<void(VoTimer&)>;

  VoTimer(float seconds, bool repeats, OnTimeOut timeOut)
      : interval(seconds), repeated(repeats), timeoutDelegate(std::move(timeOut)) {}

  /// Fires once at most.
  void Update(float dt);
  /// Ends the timer, also from within its own callback.
  void Invalid();

  float interval;
  bool repeated;
  OnTimeOut timeoutDelegate;

 private:
  float duration = 0;
};

}  // namespace patience
