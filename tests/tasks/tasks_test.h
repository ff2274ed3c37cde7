#pragma once

#include "engine/services.h"
#include "gameflow/flow_test.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

/// The whole game, with an eye on its native calls and its bus.
class TasksTest : public FlowTest {
 protected:
  using Texts = std::vector<std::string>;

  /// Arrives with that many wins, and without the two-suit guide.
  void ArriveWithWins(int wins, const std::string& flow = "modern") {
    Arrive(flow, "{}", [&] { Prefs().SetInt("TOTALWINCOUNT", wins); });
  }

  /// Opens a dialog and lets it come to rest.
  void Open(eUIClassName dialog) {
    UIMgr::current()->OpenUIDialog(dialog);
    Wait(0.5f);
  }

  /// The first argument of each call of these methods since last asked, after the method's name.
  Texts CallsOf(const std::set<std::string>& methods) {
    Texts calls;
    for (const auto& [method, args] : game().TakeCalls()) {
      if (!methods.contains(method)) continue;
      calls.push_back(args.empty() ? method : method + " " + std::get<std::string>(args[0]));
    }
    return calls;
  }

  /// From now on notes these messages in `heard`, as "1061" or, with a flag, "1057 false".
  void Overhear(std::initializer_list<int> messages) {
    for (int message : messages) {
      Halvo::Listen(message, &m_listener, [this](int key, const Halvo::Params& values) {
        const auto flag = values.Get<bool>(0);
        heard.push_back(flag ? fmt::format("{} {}", key, *flag) : std::to_string(key));
      });
    }
  }

  Texts heard;

 private:
  Object m_listener;
};

}  // namespace patience
