/*
 * Counts frames until at least a second has passed, turns them into a rate capped at 60, and adds
 * it to a running sum from which the average is stored and drawn.
 */
#include "shell/startup/calculate_fps.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/draw/painter.h"
#include "engine/services.h"

namespace patience {
namespace {

constexpr std::int64_t kSampleMilliseconds = 1000;
constexpr std::int64_t kHighestSample = 60;
constexpr int kSamplesPerStore = 6;

}  // namespace

void CalculateFPS::OnPause(bool paused) {
  m_bApplicationPause = paused;
  // Time spent paused must not count, so the next tick starts a new interval.
  mLastFrameTime = 0;
}

void CalculateFPS::UpdateTick() {
  if (m_bApplicationPause) return;
  ++mFrameCount;
  const std::int64_t now = Time::Wall().time_since_epoch().count();
  if (mLastFrameTime == 0) mLastFrameTime = now;
  if (now - mLastFrameTime < kSampleMilliseconds) return;

  // Divides by the time really elapsed: 45 frames in 1500 ms give 30.
  const float seconds = (now - mLastFrameTime) / 1000.f;
  mLastFps = std::min(static_cast<std::int64_t>(mFrameCount / seconds), kHighestSample);
  mFrameCount = 0;
  mLastFrameTime = now;
  *mLastMintueFps += *mLastFps;
  if (++*mSecCount % kSamplesPerStore == 0) {
    PlayerStorageMgr::S().set_averageFps(*mLastMintueFps / *mSecCount);
  }
}

void CalculateFPS::DrawFps(DebugOverlay& overlay) const {
  if (!drawOnGUI || m_bApplicationPause || *mSecCount == 0) return;
  // Above 50 is green, 41 to 50 yellow, 40 or less red.
  const Color color{*mLastFps > 50 ? 0.f : 1.f, *mLastFps > 40 ? 1.f : 0.f, 0};
  overlay.Label({0, 0.75f * Screen::Height(), 64, 32},
                fmt::format("Fps: {}\nAverage: {}", *mLastFps, *mLastMintueFps / *mSecCount), 32,
                color);
}

}  // namespace patience
