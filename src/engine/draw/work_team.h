#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace patience {

/// Runs batches of independent jobs on the cores that the process may use, the calling thread
/// among them. Its helpers start with the first batch that can use them.
class WorkTeam {
 public:
  WorkTeam() = default;
  WorkTeam(const WorkTeam&) = delete;
  WorkTeam& operator=(const WorkTeam&) = delete;
  ~WorkTeam();

  /// Calls `job(i)` for each `i` below `count`, in no set order, and returns when all are done.
  /// The first exception that a job throws is thrown here.
  void Run(size_t count, const std::function<void(size_t)>& job);

 private:
  void Help();
  /// Takes jobs until none is left; with `lock` held on entry and on return.
  void Work(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> m_helpers;
  bool m_started = false;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  const std::function<void(size_t)>* m_job = nullptr;
  size_t m_count = 0;
  size_t m_next = 0;
  size_t m_running = 0;
  long m_batch = 0;
  bool m_stopping = false;
  std::exception_ptr m_failure;
};

}  // namespace patience
