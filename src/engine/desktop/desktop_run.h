#pragma once

#include <chrono>
#include <optional>

#include "engine/desktop/cairo_rasteriser.h"
#include "engine/desktop/curl_http_client.h"
#include "engine/desktop/data_folder_lock.h"
#include "engine/desktop/elf_symbol_table.h"
#include "engine/desktop/mixer_audio.h"
#include "engine/desktop/sqlite_preference_file.h"
#include "engine/desktop/window.h"
#include "engine/engine.h"

namespace patience {

/// The engine on this machine: in a window, by the real clock, with sound and a data folder.
class DesktopRun {
 public:
  struct Options {
    Window::Options window;
    std::filesystem::path dataFolder;
    std::string locale;
    std::optional<std::filesystem::path> caFile;
  };

  /// What one frame cost, in seconds.
  struct FrameCost {
    double logic = 0;
    double drawing = 0;
    bool drawn = false;
  };

  /// Throws when there is no display, or another copy of the game has the data folder.
  explicit DesktopRun(const Options& options);

  Engine& engine() { return m_engine; }
  /// What the player must be told about the stored data as it was found.
  const std::optional<std::string>& StorageNotice() const { return m_preferences.Notice(); }

  /// Waits until the next frame is due, and runs it.
  FrameCost Step();
  void RunUntilQuit();

 private:
  using Clock = std::chrono::steady_clock;

  DataFolderLock m_lock;
  Window m_window;
  SqlitePreferenceFile m_preferences;
  CairoRasteriser m_rasteriser;
  MixerAudio m_audio;
  CurlHttpClient m_http;
  ElfSymbolTable m_symbols;
  Engine m_engine;
  Clock::time_point m_lastFrame = Clock::now();
  Clock::time_point m_nextFrame = m_lastFrame;
  long m_stillFrames = 0;
};

}  // namespace patience
