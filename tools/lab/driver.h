#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/io/desktop_shell.h"
#include "host/host_options.h"
#include "lab/look.h"
#include "lab/rig.h"

namespace patience::lab {

struct NativeCall {
  std::string method;
  std::vector<NativeValue> args;
};

/// The real game and host on a `Rig`. Preferences and the clock may be set before `Launch`.
class Driver : public Rig {
 public:
  /// `args` are the game's options, such as {"--flow", "classic"}. The device is an American one,
  /// whatever the environment says.
  explicit Driver(const std::vector<std::string>& args = {}, std::uint64_t seed = 1);
  Driver(HostOptions options, std::uint64_t seed);
  ~Driver() override;

  /// Starts the first scene.
  void Launch();
  /// Launches and waits until the game scene has had its first frames.
  void LaunchIntoGame();
  /// Quits. What is stored can then be read and changed, and `Launch` starts the game again.
  void Quit();
  /// What the host will answer from the next launch on.
  HostFile& hostFile() { return m_hostOptions.file; }

  /// Taps the button of that name that is drawn in front, of one screen if that is given. False
  /// when no tap would reach one now.
  bool TapButton(std::string_view name, std::string_view screen = {});
  void SendMessage(NativeMessage message);
  /// The native calls since last asked.
  std::vector<NativeCall> TakeCalls();
  /// What the host has asked of the desktop: its clipboard, browser and notifications.
  RecordingShell& desktop() { return m_desktop; }

 private:
  class Wiretap;

  HostOptions m_hostOptions;
  RecordingShell m_desktop;
  std::deque<NativeCall> m_calls;
  std::vector<NativeMessage> m_messages;
  bool m_launched = false;
};

}  // namespace patience::lab
