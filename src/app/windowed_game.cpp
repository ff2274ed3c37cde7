/*
 * Assembles a playable window in its constructor: the run first, then the host, then the scenes.
 */
#include "app/windowed_game.h"

#include "app/scenes.h"
#include "host/desktop_host.h"

namespace patience {

WindowedGame::WindowedGame(const HostOptions& options, bool waitForDisplay)
    : m_run({.window = {"Patience", options.screenSize, waitForDisplay},
             .dataFolder = options.DataFolder(),
             .locale = options.locale,
             .caFile = options.file.caFile}) {
  auto host = std::make_unique<DesktopHost>(options, m_shell);
  // Must precede the move below, which leaves `host` null.
  if (m_run.StorageNotice()) host->ShowNotice(*m_run.StorageNotice());
  m_run.engine().SetHost(std::move(host));
  // Comes last, so scene code finds the host in place.
  LaunchGame();
}

}  // namespace patience
