#pragma once

#include <sys/types.h>

#include "engine/io/desktop_shell.h"

namespace patience {

/// The real desktop: its clipboard, `xdg-open` and `notify-send`. No text passes through a shell.
class SystemShell final : public DesktopShell {
 public:
  bool CopyToClipboard(const std::string& text) override;
  bool OpenAddress(const std::string& address) override;
  bool Notify(const std::string& title, const std::string& body) override;

 private:
  bool Start(std::vector<std::string> command);

  std::vector<pid_t> m_children;  // those that have not been seen to end
};

}  // namespace patience
