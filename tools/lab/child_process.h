#pragma once

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>

namespace patience::lab {

/// Runs a function in a process of its own. The parent must not have run the engine: the threads
/// of its libraries do not come along.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& work) : m_id(fork()) {
    if (m_id < 0) throw std::runtime_error("cannot start a process");
    if (m_id > 0) return;
    try {
      work();
      _exit(0);
    } catch (const std::exception& error) {
      fmt::print(stderr, "patience-lab: {}\n", error.what());
      _exit(1);
    }
  }

  /// Waits for its end.
  bool Succeeds() const { return Status() == 0; }

  /// Ends it without warning; false when it had ended by itself.
  bool Kill() const {
    kill(m_id, SIGKILL);
    const int status = Status();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  int Status() const {
    int status = 1;
    waitpid(m_id, &status, 0);
    return status;
  }

  pid_t m_id;
};

}  // namespace patience::lab
