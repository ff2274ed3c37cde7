/*
 * Hands text to SDL's clipboard and runs helper programs as child processes without waiting for
 * them, so true from `Start` means only that the program was started.
 */
#include "engine/desktop/system_shell.h"

#include <SDL2/SDL_clipboard.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace patience {

bool SystemShell::CopyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SystemShell::OpenAddress(const std::string& address) { return Start({"xdg-open", address}); }

bool SystemShell::Notify(const std::string& title, const std::string& body) {
  return Start({"notify-send", "--app-name=Patience", "--", title, body});
}

bool SystemShell::Start(std::vector<std::string> command) {
  // `waitpid` with WNOHANG answers 0 while a child still runs; ended ones are reaped here, at the
  // next start, so zombies do not pile up.
  std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  m_children.push_back(child);
  return true;
}

}  // namespace patience
