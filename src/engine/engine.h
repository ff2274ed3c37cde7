#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "engine/draw/painter.h"
#include "engine/io/asset_store.h"
#include "engine/io/localisation.h"
#include "engine/scene/input.h"
#include "engine/services.h"

namespace patience {

class SymbolTable;

/// All that the engine needs of the machine. What is given by reference outlives the engine.
struct Devices {
  PreferenceFile& preferences;
  Rasteriser& rasteriser;
  AudioOutput& audio;
  HttpClient& http;
  SymbolTable& symbols;
  std::function<Instant()> clock;
  std::uint64_t seed = 0;
  glm::ivec2 screenSize{640, 1066};
  std::string locale;
  std::filesystem::path dataFolder;
};

/// One run of the game. There is one at a time, and each starts with all static state fresh.
/// Destroying it quits the game and stores everything.
class Engine {
 public:
  explicit Engine(Devices devices);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  /// The host app, which is made once the engine runs, and lasts as long as it.
  void SetHost(std::unique_ptr<NativePort> host) { m_host = std::move(host); }
  void PushInput(InputEvent event);
  /// The window's side of pausing; the host's is `Application::RequestPause`.
  void SetInBackground(bool background) { m_pauseChanges.push_back({&m_inBackground, background}); }

  /// One frame, `seconds` after the last. While paused, only the host and its input go on.
  void Frame(float seconds);
  const DrawList& Paint(float density, bool exact = false);
  bool WantsScreenAwake() const { return m_keepAwake; }

 private:
  friend struct Time;
  friend struct Screen;
  friend struct Application;
  friend Preferences& Prefs();
  friend const AssetStore& Assets();
  friend Localisation& Languages();
  friend RandomSource& Random();
  friend NativePort& Native();
  friend HttpClient& Http();
  friend AudioOutput& Audio();
  friend Rasteriser& Raster();

  bool IsPaused() const { return m_inBackground || m_covered; }
  void ApplyPauseChanges();
  void AdvanceClocks(float seconds);
  void DeliverHostMessages();
  void CommitPreferences();

  Devices m_devices;
  AssetStore m_assets;
  Preferences m_prefs;
  Localisation m_localisation;
  RandomSource m_random;
  Painter m_painter;
  std::unique_ptr<NativePort> m_host;

  double m_time = 0;
  double m_realTime = 0;
  float m_delta = 0;
  float m_realDelta = 0;
  float m_timeScale = 1;
  long m_frameCount = 0;
  int m_targetFrameRate = 60;

  std::deque<std::pair<bool*, bool>> m_pauseChanges;
  bool m_inBackground = false;
  bool m_covered = false;
  bool m_quitting = false;
  bool m_keepAwake = false;
};

}  // namespace patience
