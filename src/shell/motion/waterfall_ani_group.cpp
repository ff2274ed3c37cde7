/*
 * Counts the cascades down as they report their end. Add them all before the first can end, or the
 * count reaches 0 early.
 */
#include "shell/motion/waterfall_ani_group.h"

namespace patience {

void WaterfallAniGroup::Add(WaterfallAni& ani) {
  mWaterfalls.push_back(ani);
  ++mCount;
  ani.done.Add(this, &WaterfallAniGroup::OnWaterfallDone);
}

void WaterfallAniGroup::OnWaterfallDone() {
  if (--mCount > 0) return;
  for (const auto& ani : mWaterfalls) {
    if (ani) ani->Destroy();
  }
  CallOnce(mAniFinishedCallback, *this);
}

void WaterfallAniGroup::Stop() {
  // Stopping a cascade raises its done event, and the last one would otherwise call back.
  mAniFinishedCallback = nullptr;
  for (const auto& ani : mWaterfalls) {
    if (!ani) continue;
    ani->Stop();
    ani->Destroy();
  }
}

}  // namespace patience
