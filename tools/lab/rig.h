#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace patience::lab {

struct RigOptions {
  glm::ivec2 screenSize{640, 1066};
  std::uint64_t seed = 1;
  std::string locale = "en_US.UTF-8";
  /// Unset: the preferences are kept in memory and other files in a folder that is then removed.
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> caFile;
};

/// The engine without a window, on a virtual clock at 60 frames a second, with a hand to work it.
/// Points are screen pixels from the top left. Each input runs the frames that it takes.
class Rig {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit Rig(RigOptions options = {});
  virtual ~Rig();

  void Frame();
  void Wait(float seconds);
  /// Runs frames until the condition holds, for at most `seconds`; answers whether it does.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

  void Press(Vec2 at);
  void Move(Vec2 at);
  void Release(Vec2 at);
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 at, float notches);
  void Back();
  /// A backspace character erases and a line break submits.
  void Type(const std::string& text);
  void Pause();
  void Resume();

  /// Sets the local time, which then runs with the frames.
  void SetClock(DateTime localTime);

  Bitmap Picture();
  /// Writes a PNG; throws when it cannot.
  void Shot(const std::filesystem::path& file);

  /// Those that the game raised, and the names of the sounds it played, since last asked.
  std::vector<std::string> TakeExceptions() { return std::exchange(m_exceptions, {}); }
  std::vector<std::string> TakeSounds();

  /// What the last commit has stored.
  PrefValues StoredPreferences() const;

  /// Quits, as closing the window does, and starts a fresh engine on the same stored data.
  void Restart();

 protected:
  /// Quits for good. A subclass whose members the engine uses calls it in its destructor.
  void Stop();
  Engine& engine() { return *m_engine; }
  /// What the player must be told about the stored data as it was found; answered once.
  std::optional<std::string> TakeStorageNotice();

 private:
  struct Machine;

  void Start();
  void Push(InputEvent::Type type, Vec2 at = {0, 0});

  RigOptions m_options;
  std::unique_ptr<Machine> m_machine;
  std::vector<std::string> m_exceptions;
  Instant m_clockSetTo;
  double m_secondsSinceClockSet = 0;
  Subscription m_console;
  std::unique_ptr<Engine> m_engine;
};

/// Between the lab's points and the world's.
Vec2 PointOf(Vec2 world);
Vec2 PointOf(const Node& node);
/// Between the lab's points and the screen's, whose y points up; it is its own inverse.
Vec2 Flipped(Vec2 point);

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace patience::lab
