#pragma once

#include <cstdint>

#include "engine/core/run_static.h"
#include "engine/scene/component.h"

namespace patience {

/// Samples the frame rate once a second, stores the running average, and can show both.
class CalculateFPS final : public Component {
 public:
  bool drawOnGUI = false;

  /// From ticks of 100 ns.
  static std::int64_t TickToMilliSec(std::int64_t tick) { return tick / 10000; }

 private:
  void OnFrame() override { UpdateTick(); }
  void OnPause(bool paused) override;
  void OnOverlay(DebugOverlay& overlay) override { DrawFps(overlay); }
  void UpdateTick();
  void DrawFps(DebugOverlay& overlay) const;

  static inline RunStatic<std::int64_t> mSecCount;  // samples taken
  static inline RunStatic<std::int64_t> mLastFps;
  static inline RunStatic<std::int64_t> mLastMintueFps;  // the sum of all samples

  bool m_bApplicationPause = false;
  std::int64_t mFrameCount = 0;
  std::int64_t mLastFrameTime = 0;  // milliseconds; 0 starts a new measurement
};

}  // namespace patience
