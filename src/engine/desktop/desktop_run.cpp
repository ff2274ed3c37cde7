#include "engine/desktop/desktop_run.h"

#include <random>
#include <thread>

#include "engine/core/console.h"
#include "engine/desktop/system_shell.h"

namespace patience {
namespace {

constexpr int kIconSide = 128;
constexpr int kMinimisedFrameRate = 5;  // enough for the host's reminders

// Finding that a picture has not changed costs more than the game's frame itself, so a picture at
// rest is looked at only every few frames, until there is input or it changes. A change that comes
// to a picture at rest (the clock's next second) is looked after for one frame, to see whether it
// goes on moving.
constexpr int kFramesUntilAtRest = 6;
constexpr int kLookIntervalAtRest = 8;  // a change that comes by itself shows within 0.14 s

const Window::Options& UnlessInUse(const DataFolderLock& lock, const Window::Options& window) {
  if (lock.HeldElsewhere()) {
    // One who starts the game from the desktop's menu sees no terminal: a box tells, or else the
    // desktop's notifications.
    if (!Window::ShowMessage(window.title, DataFolderLock::kInUseMessage) &&
        !SystemShell().Notify(window.title, DataFolderLock::kInUseMessage)) {
      Console::Warning("Could not start notify-send either");
    }
    throw std::runtime_error(DataFolderLock::kInUseMessage);
  }
  return window;
}

Instant SystemTime() {
  return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

double SecondsOf(auto duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

DesktopRun::DesktopRun(const Options& options)
    : m_lock(options.dataFolder),
      m_window(UnlessInUse(m_lock, options.window)),
      m_preferences(m_lock),
      m_http(options.caFile),
      m_engine({.preferences = m_preferences,
                .rasteriser = m_rasteriser,
                .audio = m_audio,
                .http = m_http,
                .symbols = m_symbols,
                .clock = SystemTime,
                .seed = std::random_device()(),
                .screenSize = options.window.screenSize,
                .locale = options.locale,
                .dataFolder = options.dataFolder}) {
  m_window.SetIcon(m_rasteriser.DrawSvg(Sprite("app_icon").Svg(), kIconSide, kIconSide));
}

DesktopRun::FrameCost DesktopRun::Step() {
  std::this_thread::sleep_until(m_nextFrame);
  const auto start = Clock::now();
  const int rate = m_window.IsMinimised() ? kMinimisedFrameRate : Application::TargetFrameRate();
  m_nextFrame = std::max(m_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, start);

  if (m_stillFrames == 0) m_window.BeginFrame();  // a picture that moves is drawn again
  const auto begun = Clock::now();
  if (m_window.PumpEvents(m_engine)) m_stillFrames = 0;
  m_engine.Frame(SecondsOf(start - std::exchange(m_lastFrame, start)));
  if (m_engine.WantsScreenAwake()) m_window.KeepScreenAwake();
  const auto logicDone = Clock::now();
  const bool look = m_stillFrames < kFramesUntilAtRest || m_stillFrames % kLookIntervalAtRest == 0;
  const bool drawn =
      look && !m_window.IsMinimised() && m_window.Present(m_engine.Paint(m_window.Density()));
  if (drawn) {
    m_stillFrames = m_stillFrames >= kFramesUntilAtRest ? kFramesUntilAtRest - 1 : 0;
  } else {
    ++m_stillFrames;
  }
  return {SecondsOf(logicDone - begun), SecondsOf(begun - start + (Clock::now() - logicDone)),
          drawn};
}

void DesktopRun::RunUntilQuit() {
  while (!Application::IsQuitting()) Step();
}

}  // namespace patience
