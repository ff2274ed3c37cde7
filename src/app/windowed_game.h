#pragma once

#include "engine/desktop/desktop_run.h"
#include "engine/desktop/system_shell.h"
#include "host/host_options.h"

namespace patience {

/// The game with its host in a window, launched and ready for its first frame.
class WindowedGame {
 public:
  explicit WindowedGame(const HostOptions& options, bool waitForDisplay = true);

  DesktopRun& Run() { return m_run; }

 private:
  SystemShell m_shell;
  DesktopRun m_run;
};

}  // namespace patience
