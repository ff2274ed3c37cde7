/*
 * Shares out the indexes of a batch among the caller and helper threads. The caller publishes the
 * job and a new batch number under the mutex, then works like any helper: each takes the next
 * index under the lock and runs the job without it. The caller waits until nobody is working, so
 * `job` need only live as long as the call.
 */
#include "engine/draw/work_team.h"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace patience {
namespace {

constexpr int kMostHelpers = 7;

int CoresAllowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(CPU_COUNT(&set), 1);
}

}  // namespace

WorkTeam::~WorkTeam() {
  {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  for (std::thread& helper : m_helpers) helper.join();
}

void WorkTeam::Run(size_t count, const std::function<void(size_t)>& job) {
  if (count == 0) return;
  if (count > 1 && !std::exchange(m_started, true)) {
    // The caller fills one core itself: 4 cores give 3 helpers, 16 give 7, and 1 gives none, so
    // the caller does everything.
    const int helpers = std::min(CoresAllowed() - 1, kMostHelpers);
    for (int i = 0; i < helpers; ++i) m_helpers.emplace_back([this] { Help(); });
  }
  std::unique_lock lock(m_mutex);
  m_job = &job;
  m_count = count;
  m_next = 0;
  m_failure = nullptr;
  ++m_batch;
  if (count > 1) m_wake.notify_all();
  Work(lock);
  m_done.wait(lock, [this] { return m_running == 0; });
  m_job = nullptr;
  if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void WorkTeam::Help() {
  std::unique_lock lock(m_mutex);
  for (long seen = 0;;) {
    // The batch number lets a helper join each batch at most once, rather than wake again for one
    // it has finished.
    m_wake.wait(lock, [&] { return m_stopping || m_batch != seen; });
    if (m_stopping) return;
    seen = m_batch;
    Work(lock);
  }
}

void WorkTeam::Work(std::unique_lock<std::mutex>& lock) {
  ++m_running;
  // A helper may wake after its batch has ended; the null job then sends it back to waiting.
  while (m_job && m_next < m_count) {
    const size_t index = m_next++;
    const auto& job = *m_job;
    lock.unlock();
    std::exception_ptr failure;
    try {
      job(index);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    // Only the first failure is kept, and the remaining jobs still run.
    if (failure && !m_failure) m_failure = failure;
  }
  if (--m_running == 0) m_done.notify_all();
}

}  // namespace patience
