/*
 * Gives tests an engine with a real desktop host, and writes down the traffic in both directions.
 * RecordingHost stands in front of DesktopHost and notes the calls that go out; MessageRecorder
 * sits on the canvas and notes the messages and pauses that come in. Both write through references
 * into vectors owned by HostedTest, so the destructor calls Stop() while those vectors still
 * exist.
 */
#include "support/hosted_test.h"

#include "host/desktop_host.h"
#include "lab/temp_folder.h"
#include "services/bridge/lx_velta_messenger.h"

namespace patience {
namespace {

class RecordingHost final : public NativePort {
 public:
  RecordingHost(HostOptions options, DesktopShell& shell, std::vector<std::string>& calls)
      : m_host(std::move(options), shell), m_calls(calls) {}

  NativeValue Call(std::string_view className, std::string_view method,
                   const std::vector<NativeValue>& args) override {
    // The filter affects the record alone: these calls still reach the host and get their answer.
    if (!method.starts_with("getGameFunctionSetting")) {
      std::vector<std::string> texts;
      for (const NativeValue& arg : args) texts.push_back(std::visit(Describe{}, arg));
      m_calls.push_back(fmt::format("{}({})", method, Join(texts, ", ")));
    }
    return m_host.Call(className, method, args);
  }
  std::vector<NativeMessage> Poll() override { return m_host.Poll(); }

 private:
  // Turns an argument of whichever type into text, so that a call foo with a null and the text x
  // is noted as "foo(null, x)".
  struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
  };

  DesktopHost m_host;
  std::vector<std::string>& m_calls;
};

class MessageRecorder final : public Component {
 public:
  explicit MessageRecorder(std::vector<std::string>& messages) : m_messages(messages) {
    Application::eventNativeMessage->Add(this, [this](const NativeMessage& message) {
      // A text that starts with a brace is left out: "true" is noted after the message's name,
      // while {"a":1} leaves just the name.
      const bool plain = !message.text.empty() && !message.text.starts_with('{');
      m_messages.push_back(plain ? message.name + " " + message.text : message.name);
    });
  }

 private:
  void OnPause(bool paused) override { m_messages.push_back(paused ? "pause" : "resume"); }

  std::vector<std::string>& m_messages;
};

}  // namespace

HostedTest::HostedTest(lab::RigOptions options) : EngineTest(std::move(options)) {
  Host("{}");
  canvas.Add<LxVeltaMessenger>();
  canvas.Add<MessageRecorder>(m_messages);
}

void HostedTest::Host(const std::string& hostFile, std::vector<std::string> args) {
  const TempFolder folder;
  args.insert(args.end(), {"--host", folder.Write("host.json", hostFile)});
  HostOptions options = HostOptions::Parse(args);
  options.locale = "de_DE.UTF-8";
  engine().SetHost(std::make_unique<RecordingHost>(std::move(options), desktop, m_calls));
}

}  // namespace patience
