#pragma once

#include <functional>
#include <vector>

#include "shell/motion/waterfall_ani.h"

namespace patience {

/// Runs several cascades as one: when the last has ended it removes them all and calls back.
class WaterfallAniGroup final : public Object {
 public:
  using FinishedCallback = std::function<void(WaterfallAniGroup&)>;

  explicit WaterfallAniGroup(int cascades) { mWaterfalls.reserve(cascades); }

  void Add(WaterfallAni& ani);
  /// Ends them all without calling back.
  void Stop();
  /// The callback may destroy the group.
  void SetAniFinishedCallback(FinishedCallback callback) {
    mAniFinishedCallback = std::move(callback);
  }

 private:
  void OnWaterfallDone();

  int mCount = 0;  // still running
  std::vector<Ref<WaterfallAni>> mWaterfalls;
  FinishedCallback mAniFinishedCallback;
};

}  // namespace patience
