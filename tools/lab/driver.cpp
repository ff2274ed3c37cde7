/*
 * Runs the game on a Rig with a Wiretap in front of the desktop host. Launch installs a new
 * Wiretap each time, while the noted calls and waiting messages belong to the Driver and so
 * outlast a relaunch.
 */
#include "lab/driver.h"

#include "app/scenes.h"
#include "engine/scene/scene.h"
#include "host/desktop_host.h"

namespace patience::lab {
namespace {

HostOptions InEnglish(HostOptions options) {
  options.locale = RigOptions().locale;
  return options;
}

}  // namespace

/// Stands between the game and its host: notes the calls and slips in messages.
class Driver::Wiretap final : public NativePort {
 public:
  explicit Wiretap(Driver& driver)
      : m_driver(driver), m_host(driver.m_hostOptions, driver.m_desktop) {
    if (const auto notice = driver.TakeStorageNotice()) m_host.ShowNotice(*notice);
  }

  NativeValue Call(std::string_view className, std::string_view method,
                   const std::vector<NativeValue>& args) override {
    constexpr size_t kRemembered = 100'000;
    // Drops the oldest call, so a long run that nobody asks about stays bounded at 100,000.
    if (m_driver.m_calls.size() == kRemembered) m_driver.m_calls.pop_front();
    // Noted before the host acts, so a call that throws there is listed too.
    m_driver.m_calls.push_back({std::string(method), args});
    return m_host.Call(className, method, args);
  }

  std::vector<NativeMessage> Poll() override {
    auto messages = m_host.Poll();
    // The exchange empties the queue, so each message is delivered once, after the host's own.
    std::ranges::move(std::exchange(m_driver.m_messages, {}), std::back_inserter(messages));
    return messages;
  }

 private:
  Driver& m_driver;
  DesktopHost m_host;
};

Driver::Driver(const std::vector<std::string>& args, std::uint64_t seed)
    : Driver(InEnglish(HostOptions::Parse(args)), seed) {}

// The Rig base is built first, so it reads the options before they are moved from.
Driver::Driver(HostOptions options, std::uint64_t seed)
    : Rig({.screenSize = options.screenSize,
           .seed = seed,
           .locale = options.locale,
           .dataDir = options.dataDir,
           .caFile = options.file.caFile}),
      m_hostOptions(std::move(options)) {}

// The members go before the Rig base does, and the Wiretap refers to them, so the stop belongs
// here.
Driver::~Driver() { Stop(); }

void Driver::Launch() {
  if (m_launched) Quit();
  m_launched = true;
  engine().SetHost(std::make_unique<Wiretap>(*this));
  LaunchGame();
  Frame();
}

void Driver::LaunchIntoGame() {
  Launch();
  if (!WaitUntil([] { return Scene::Name() == "game"; })) {
    throw std::runtime_error("the game scene did not load");
  }
  Wait(0.1f);
}

void Driver::Quit() {
  m_launched = false;
  Restart();
}

bool Driver::TapButton(std::string_view name, std::string_view screen) {
  const auto button = FindButton(name, screen);
  if (button) Tap(button->at);
  return button.has_value();
}

void Driver::SendMessage(NativeMessage message) {
  m_messages.push_back(std::move(message));
  Frame();
}

std::vector<NativeCall> Driver::TakeCalls() {
  const auto calls = std::exchange(m_calls, {});
  return {calls.begin(), calls.end()};
}

}  // namespace patience::lab
