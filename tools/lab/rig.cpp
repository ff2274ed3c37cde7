/*
 * Runs the engine on devices made for the lab: recorded sounds, a clock that moves with the
 * frames, and preferences in memory or in a data folder. `Machine` owns what outlasts a restart,
 * while `Start` and `Stop` make and destroy the engine that refers to it. Input is queued on the
 * engine and taken up by running a frame, so time passes only through `Frame`. Points are flipped
 * on their way in, as the engine's y points up.
 */
#include "lab/rig.h"

#include <fstream>
#include <thread>

#include "engine/core/console.h"
#include "engine/desktop/cairo_rasteriser.h"
#include "engine/desktop/curl_http_client.h"
#include "engine/desktop/data_folder_lock.h"
#include "engine/desktop/elf_symbol_table.h"
#include "engine/desktop/sqlite_preference_file.h"
#include "engine/io/audio.h"
#include "engine/scene/camera.h"
#include "lab/temp_folder.h"

namespace patience::lab {
namespace {

class RecordingAudio final : public AudioOutput {
 public:
  std::vector<std::string> played;

  void Play(const std::filesystem::path& file, float) override {
    constexpr size_t kRemembered = 1000;
    // Drops the oldest name, so a long run that doesn't ask for the sounds keeps just the last
    // 1000.
    if (played.size() == kRemembered) played.erase(played.begin());
    played.push_back(file.stem());
  }
  void StopAll() override {}
  bool IsPlaying() const override { return false; }
};

}  // namespace

struct Rig::Machine {
  explicit Machine(const RigOptions& options) : http(options.caFile) {
    if (!options.dataDir) {
      folder = scratch.emplace().Path();
      preferences = std::make_unique<MemoryPreferenceFile>();
      return;
    }
    folder = *options.dataDir;
    // The lock comes before the preferences are opened, so a folder in use elsewhere is refused
    // untouched by them.
    if (lock.emplace(folder).HeldElsewhere())
      throw std::runtime_error(DataFolderLock::kInUseMessage);
    auto file = std::make_unique<SqlitePreferenceFile>(*lock);
    storageNotice = file->Notice();
    preferences = std::move(file);
  }

  // Members are destroyed in reverse order: the preferences go before the lock they were made
  // with, and the scratch folder goes after both.
  std::optional<TempFolder> scratch;
  std::filesystem::path folder;
  std::optional<DataFolderLock> lock;
  std::unique_ptr<PreferenceFile> preferences;
  std::optional<std::string> storageNotice;
  CairoRasteriser rasteriser;
  RecordingAudio audio;
  CurlHttpClient http;
  ElfSymbolTable symbols;
};

Rig::Rig(RigOptions options)
    : m_options(std::move(options)), m_machine(std::make_unique<Machine>(m_options)) {
  // A fixed start makes runs repeatable, and it must be set before `Start`, whose engine reads the
  // clock.
  SetClock(DateTime(2025, 1, 12, 10));
  Start();
}

Rig::~Rig() { Stop(); }

void Rig::Start() {
  // The devices are references into `Machine`, so it has to outlive the engine. The seed grows
  // with each start: a restarted game draws other numbers, yet the whole run can be repeated.
  m_engine = std::make_unique<Engine>(Devices{
      .preferences = *m_machine->preferences,
      .rasteriser = m_machine->rasteriser,
      .audio = m_machine->audio,
      .http = m_machine->http,
      .symbols = m_machine->symbols,
      .clock =
          [this] {
            // Only the sum is rounded, so errors don't pile up: one frame reads as 17 ms, but
            // three as 50 and not 51.
            return m_clockSetTo +
                   std::chrono::milliseconds(std::llround(m_secondsSinceClockSet * 1e3));
          },
      .seed = m_options.seed++,
      .screenSize = m_options.screenSize,
      .locale = m_options.locale,
      .dataFolder = m_machine->folder,
  });
  m_console = Console::eventMessage->Subscribe(
      [this](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Exception) m_exceptions.push_back(text);
      });
}

PrefValues Rig::StoredPreferences() const { return m_machine->preferences->Read(); }

// `Machine` stays, so even preferences held in memory are there for the next start.
void Rig::Stop() { m_engine.reset(); }

std::optional<std::string> Rig::TakeStorageNotice() {
  return std::exchange(m_machine->storageNotice, std::nullopt);
}

void Rig::Restart() {
  Stop();
  Start();
}

void Rig::Frame() {
  // Once the game quits, time stands still and further input has no effect until a new start.
  if (Application::IsQuitting()) return;
  // A peer answers in real time, so virtual time must not race past its time-out.
  if (m_machine->http.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The clock moves first, so the frame already sees its own time.
  m_secondsSinceClockSet += kFrameSeconds;
  m_engine->Frame(kFrameSeconds);
}

void Rig::Wait(float seconds) {
  // Rounds to whole frames: 0.5 seconds make 30, and less than half a frame makes none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Rig::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last, so a limit of 0 still
  // tests it once.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Rig::Push(InputEvent::Type type, Vec2 at) {
  // One frame for each event, so a press and its release reach the game in different frames.
  m_engine->PushInput({type, Flipped(at)});
  Frame();
}

void Rig::Press(Vec2 at) { Push(InputEvent::Type::Press, at); }
void Rig::Move(Vec2 at) { Push(InputEvent::Type::Move, at); }
void Rig::Release(Vec2 at) { Push(InputEvent::Type::Release, at); }
void Rig::Back() { Push(InputEvent::Type::Back); }

void Rig::Tap(Vec2 at) {
  Press(at);
  Release(at);
}

void Rig::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 8;
  Press(from);
  // The last step lands on the target itself, so the release happens where the pointer already is.
  // A drag takes ten frames in all.
  for (int step = 1; step <= kSteps; ++step) Move(Lerp(from, to, float(step) / kSteps));
  Release(to);
}

void Rig::Wheel(Vec2 at, float notches) {
  // The wheel event is sent without a point, so the pointer has to be moved there first.
  Move(at);
  m_engine->PushInput({.type = InputEvent::Type::Wheel, .wheel = notches});
  Frame();
}

void Rig::Type(const std::string& text) {
  using enum InputEvent::Type;
  // Splits by character and not by byte; all the keys then arrive in a single frame.
  for (const std::string& key : Utf8Characters(text)) {
    m_engine->PushInput(key == "\b"   ? InputEvent{Erase}
                        : key == "\n" ? InputEvent{Submit}
                                      : InputEvent{.type = Text, .text = key});
  }
  Frame();
}

void Rig::Pause() {
  m_engine->SetInBackground(true);
  Frame();
}

void Rig::Resume() {
  m_engine->SetInBackground(false);
  Frame();
}

void Rig::SetClock(DateTime localTime) {
  m_clockSetTo = localTime.ToInstant();
  // The clock is the sum of both values, so seconds left from the old setting would put the new
  // one ahead.
  m_secondsSinceClockSet = 0;
}

Bitmap Rig::Picture() {
  return RenderToBitmap(m_engine->Paint(1, true), Screen::Width(), Screen::Height());
}

void Rig::Shot(const std::filesystem::path& file) { WritePng(Picture(), file); }

std::vector<std::string> Rig::TakeSounds() { return std::exchange(m_machine->audio.played, {}); }

// On a screen 1066 high, y = 66 becomes 1000, and 1000 becomes 66 again.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }
Vec2 PointOf(Vec2 world) { return Flipped(Camera::WorldToScreen(world)); }
Vec2 PointOf(const Node& node) { return PointOf(node.WorldRect().Center()); }

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // A bare file name has no parent, and an empty path can't be created as a folder.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing before the test brings out errors, such as a full disk, that would otherwise show
  // only on closing.
  out << Raster().Encode(bitmap, ImageFormat::Png) << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace patience::lab
