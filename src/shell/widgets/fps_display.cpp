/*
 * Keeps a running mean of the frame time and draws it, with the rate worked out from it, on the
 * debug overlay.
 */
#include "shell/widgets/fps_display.h"

#include "engine/draw/painter.h"
#include "engine/services.h"

namespace patience {

void FPSDisplay::OnFrame() { deltaTime = Lerp(deltaTime, Time::Delta(), 0.1f); }

void FPSDisplay::OnOverlay(DebugOverlay& overlay) {
  // The mean is 0 until a frame is measured, and is divided by below.
  if (deltaTime <= 0) return;
  const float height = 2 * Screen::Height() / 50;
  overlay.Label({0, Screen::Height() - height, Screen::Size().x, height},
                fmt::format("{:.0f} fps ({:.1f} ms)", 1 / deltaTime, deltaTime * 1000), height,
                kWhite);
}

}  // namespace patience
