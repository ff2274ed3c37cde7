/*
 * Holds the one running engine and drives it frame by frame. A frame first applies pause changes
 * and moves the clocks, then handles messages and input, runs the scene's steps, and ends with
 * layout, preferences and the freeing of what was destroyed. Painting is a separate call that
 * hands over to the painter.
 */
#include "engine/engine.h"

#include "engine/anim/tween.h"
#include "engine/core/console.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/pointer.h"

namespace patience {
namespace {

Engine* g_current = nullptr;

// After a stall, animations go on from where they were rather than leap.
constexpr float kLongestFrame = 1.f / 3;

}  // namespace

Engine::Engine(Devices devices)
    : m_devices(std::move(devices)),
      m_assets(AssetStore::DefaultRoot()),
      m_prefs(m_devices.preferences),
      m_localisation(m_assets, m_prefs, m_devices.locale),
      m_random(m_devices.seed) {
  // A constructor that throws runs no destructor of its own class, so the engine already running
  // stays current.
  if (g_current) throw std::logic_error("an engine is already running");
  RunStaticBase::ResetAll();
  Console::UseSymbols(m_devices.symbols);
  g_current = this;
}

Engine::~Engine() {
  // Set first, so that trouble with storage during the shutdown is still logged but no longer
  // raised as an event.
  m_quitting = true;
  SceneGraph& graph = SceneGraph::Current();
  graph.NotifyQuit();
  graph.DestroyRoots(true);
  // Saved after the quit notice and the destruction of the scene, so that preferences changed
  // during either are still written.
  m_prefs.Save();
  CommitPreferences();
  m_host.reset();
  RunStaticBase::ResetAll();
  // Cleared last, because `Current` throws without it and the steps above may still ask for the
  // engine.
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

void Engine::PushInput(InputEvent event) { Pointer::Current().Push(std::move(event)); }

void Engine::Frame(float seconds) {
  SceneGraph& graph = SceneGraph::Current();
  ApplyPauseChanges();
  AdvanceClocks(seconds);
  // Read once, so that all steps of a frame agree on it. In a paused frame, input, host messages,
  // layout and preferences go on, while loading, HTTP, the scheduler and tweens wait.
  const bool running = !IsPaused();

  if (running) Scene::RunPendingLoad();
  DeliverHostMessages();
  if (running) m_devices.http.Poll();
  Pointer::Current().Dispatch();
  graph.Settle();
  if (running) {
    graph.RunFrameSteps();
    Scheduler::Current().Update();
    tween::UpdateAll();
    graph.RunLateFrameSteps();
    graph.Settle();
  }
  graph.RunLayoutSteps();
  CommitPreferences();
  graph.FreeDestroyed();
}

void Engine::ApplyPauseChanges() {
  // The list is taken out whole, so a change added while listeners are being told waits for the
  // next frame and does not disturb this loop.
  for (const auto& [flag, value] : std::exchange(m_pauseChanges, {})) {
    const bool wasPaused = IsPaused();
    *flag = value;
    // Listeners hear only of a change in the overall answer, not of each flag.
    if (IsPaused() == wasPaused) continue;
    SceneGraph::Current().NotifyPause(IsPaused());
    m_prefs.Save();
  }
}

void Engine::AdvanceClocks(float seconds) {
  ++m_frameCount;
  m_realTime += seconds;
  // A frame of 0.5 seconds adds 0.5 to the real time but gives a delta of 1/3; at a time scale of
  // 2 the scaled clock moves by 2/3, and when paused by 0.
  m_realDelta = std::min(seconds, kLongestFrame);
  m_delta = IsPaused() ? 0 : m_realDelta * m_timeScale;
  m_time += m_delta;
}

void Engine::DeliverHostMessages() {
  if (!m_host) return;
  std::vector<NativeMessage> messages;
  Protect([&] { messages = m_host->Poll(); });
  for (const NativeMessage& message : messages) {
    Protect([&] { Application::eventNativeMessage->Raise(message); });
  }
}

void Engine::CommitPreferences() {
  const auto trouble = m_prefs.Commit();
  if (!trouble) return;
  Console::Warning(*trouble);
  if (!m_quitting) Protect([&] { Application::eventStorageTrouble->Raise(*trouble); });
}

const DrawList& Engine::Paint(float density, bool exact) {
  return m_painter.PaintScene(density, exact);
}

}  // namespace patience
