#pragma once

#include "engine/io/desktop_shell.h"
#include "support/engine_test.h"

namespace patience {

/// A bare engine with the real host and the receiver of its messages, but without the game.
class HostedTest : public EngineTest {
 protected:
  explicit HostedTest(lab::RigOptions options = {});
  ~HostedTest() override { Stop(); }

  /// Replaces the host by one with this host file and these options.
  void Host(const std::string& hostFile, std::vector<std::string> args = {});
  /// A host with these members under "remote".
  void Remote(const std::string& members) { Host(R"({"remote": {)" + members + "}}"); }
  /// The calls since last asked, each as "method(a, b)", without the reads of remote values.
  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }
  /// The host's messages, the pauses and the resumes since last asked.
  std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }

  RecordingShell desktop;

 private:
  std::vector<std::string> m_calls;
  std::vector<std::string> m_messages;
};

}  // namespace patience
