#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/run_static.h"
#include "engine/io/calendar.h"
#include "engine/io/native_port.h"
#include "engine/io/preferences.h"
#include "engine/io/random_source.h"
#include "engine/io/strings.h"

// What the running engine offers to everyone.

namespace patience {

class AssetStore;
class AudioOutput;
class HttpClient;
class Localisation;

Preferences& Prefs();
const AssetStore& Assets();
Localisation& Languages();
RandomSource& Random();
NativePort& Native();
HttpClient& Http();
AudioOutput& Audio();

/// The text of a term in the player's language, with its "{0}", "{1}", ... filled.
std::string Tr(std::string_view term);
template <class... Values>
std::string Tr(std::string_view term, const Values&... values) {
  return Format(Tr(term), values...);
}
/// The same for text from a caller, which is shown as it is when it is not a term.
std::string TrOrSelf(std::string_view text);

/// The frame clocks, in seconds. Game time follows the time scale; real time does not.
struct Time {
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  static float Scale();
  static void SetScale(float scale);
  static long FrameCount();
  /// The date and time, as the device's clock has it.
  static Instant Wall();
};

/// The game's screen in pixels, with the origin at the bottom left. The window may show it at any
/// magnification; that changes nothing here.
struct Screen {
  static int Width();
  static int Height();
  static Vec2 Size();
  static Rect SafeArea();
};

/// The running program.
struct Application {
  /// Ends the run after this frame.
  static void Quit();
  static bool IsQuitting();
  /// For a host that covers the game. Takes effect at the start of the next frame, in order.
  static void RequestPause(bool paused);
  static bool IsPaused();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static void KeepScreenAwake();
  /// The folder for the game's own files.
  static const std::filesystem::path& DataFolder();
  static std::string OperatingSystem();
  static std::string DeviceModel();

  /// Raised for each message of the host, at the start of a frame.
  static inline RunStatic<Event<const NativeMessage&>> eventNativeMessage;
  /// Raised with a sentence for the player when the preferences cannot be stored.
  static inline RunStatic<Event<const std::string&>> eventStorageTrouble;
};

}  // namespace patience
