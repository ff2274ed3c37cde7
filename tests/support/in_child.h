#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace patience {

/// What `work` answers, worked out in a child process of its own, which may change what the test
/// cannot (its account, its mounts). Work that blocks or never ends is stopped after so many
/// seconds and answers "no answer in time", so that it fails the test instead of holding it up.
inline std::string InChild(const std::function<std::string()>& work, unsigned seconds = 5) {
  int answer[2];
  if (pipe(answer) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    alarm(seconds);
    const std::string text = work();
    _exit(write(answer[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1);
  }
  close(answer[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? text : "no answer in time";
}

}  // namespace patience
