/*
 * Gives access to the running engine's members without handing out the engine itself. It keeps no
 * state of its own: the accessors go through Engine::Current() at each call. Quit and
 * KeepScreenAwake only set a flag there, and RequestPause only queues a change. The system and
 * machine names come from the POSIX call uname instead.
 */
#include "engine/services.h"

#include <sys/utsname.h>

#include "engine/engine.h"

namespace patience {
namespace {

Engine& Running() { return Engine::Current(); }

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

Preferences& Prefs() { return Running().m_prefs; }
const AssetStore& Assets() { return Running().m_assets; }
Localisation& Languages() { return Running().m_localisation; }
RandomSource& Random() { return Running().m_random; }
HttpClient& Http() { return Running().m_devices.http; }
AudioOutput& Audio() { return Running().m_devices.audio; }
Rasteriser& Raster() { return Running().m_devices.rasteriser; }

NativePort& Native() {
  // A caller that may run without a host must be ready for this exception.
  if (!Running().m_host) throw std::logic_error("there is no host app");
  return *Running().m_host;
}

std::string Tr(std::string_view term) { return Languages().Translate(term); }

std::string TrOrSelf(std::string_view text) {
  // Text that is not a term comes back unchanged, as a copy.
  return Languages().Find(text).value_or(std::string(text));
}

float Time::Delta() { return Running().m_delta; }
float Time::RealDelta() { return Running().m_realDelta; }
double Time::Now() { return Running().m_time; }
double Time::RealNow() { return Running().m_realTime; }
float Time::Scale() { return Running().m_timeScale; }
// Negative scales become 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) { Running().m_timeScale = std::max(scale, 0.f); }
long Time::FrameCount() { return Running().m_frameCount; }
// Asks the clock at each call, unlike the stored frame times above, so two readings in one frame
// may differ.
Instant Time::Wall() { return Running().m_devices.clock(); }

int Screen::Width() { return Running().m_devices.screenSize.x; }
int Screen::Height() { return Running().m_devices.screenSize.y; }
Vec2 Screen::Size() { return Running().m_devices.screenSize; }
// The whole screen counts as safe, with no margin taken off.
Rect Screen::SafeArea() { return Rect::Between({0, 0}, Size()); }

void Application::Quit() { Running().m_quitting = true; }
bool Application::IsQuitting() { return Running().m_quitting; }
bool Application::IsPaused() { return Running().IsPaused(); }
int Application::TargetFrameRate() { return Running().m_targetFrameRate; }
void Application::KeepScreenAwake() { Running().m_keepAwake = true; }
const std::filesystem::path& Application::DataFolder() { return Running().m_devices.dataFolder; }

void Application::RequestPause(bool paused) {
  // Queued with the flag it concerns, so several requests in one frame keep their order.
  Running().m_pauseChanges.push_back({&Running().m_covered, paused});
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates are ignored: after 60, a call with 0 leaves 60.
  if (framesPerSecond > 0) Running().m_targetFrameRate = framesPerSecond;
}

std::string Application::OperatingSystem() {
  const utsname name = SystemName();
  return fmt::format("{} {}", name.sysname, name.release);
}

std::string Application::DeviceModel() { return fmt::format("PC ({})", SystemName().machine); }

}  // namespace patience
