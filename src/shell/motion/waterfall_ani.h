#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"
#include "engine/scene/node.h"

namespace patience {

class Card;
class Motion2d;
struct CardInfo;

/// Lets a pile of cards cascade off the table, the last card first: each is hidden, and falling
/// copies from `Motion2dCacheMgr` take its place.
class WaterfallAni final : public Component {
 public:
  static constexpr int zOrder = 1000;

  /// Raised once, when the cascade stops.
  Event<WaterfallAni&> done;

  /// Counts down over all cascades, so that later copies are drawn beneath earlier ones.
  static int ZOrder() { return *sOrder; }
  static void SetZOrder(int value) { sOrder = value; }
  const std::vector<Ref<Card>>& Cards() const { return mCards; }
  void SetCards(std::vector<Ref<Card>> value) { mCards = std::move(value); }
  float SpeedH() const { return mSpeedH; }
  void SetSpeedH(float value) { mSpeedH = value; }
  /// 1 for right, -1 for left.
  int SpeedDir() const { return mSpeedDir; }
  void SetSpeedDir(int value) { mSpeedDir = value; }
  float EmitDelay() const { return mEmitDelay; }
  void SetEmitDelay(float value) { mEmitDelay = value; }
  float EmitInterval() const { return mEmitInterval; }
  void SetEmitInterval(float value) { mEmitInterval = value; }
  /// Copies of each card.
  int Repeats() const { return mRepeats; }
  void SetRepeats(int value) { mRepeats = value; }

  void Play();
  /// Happens by itself when the last copy has ended.
  void Stop();
  void Emit();
  void EmitNext();
  Motion2d& PopCache(const Node& cardNode, const CardInfo& cardInfo);

 private:
  static inline RunStatic<int> sOrder{zOrder};

  void OnFrame() override;

  std::vector<Ref<Card>> mCards;
  bool mStart = false;
  bool mStop = false;
  int mCount = 0;     // copies of the current card
  size_t mIndex = 0;  // cards finished
  float mSpeedH = 0.5f;
  int mSpeedDir = 1;
  float mEmitDelay = 0;
  float mEmitInterval = 1;
  float mDeltaTime = 0;  // until the next copy
  int mRepeats = 1;
  std::vector<Ref<Motion2d>> mMotions;
};

}  // namespace patience
