#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace patience {

/// What the scheduler knows of a started routine or a delayed call.
struct TaskState;

/// A handle on a started routine or a delayed call. It owns nothing and may outlive the task.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<TaskState> state) : m_state(std::move(state)) {}

  /// Whether it has neither ended nor been cancelled.
  bool IsPending() const;
  void Cancel();

 private:
  std::weak_ptr<TaskState> m_state;
};

/// A sequence in time, written as a coroutine and started with `Component::Run`. It may
/// `co_await` the waits below or another routine. Write it as a member function with by-value
/// parameters: a lambda's captures and a reference's target do not last across a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };

    TaskState* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    m_handle.promise().task = caller.promise().task;
    m_handle.promise().caller = caller;
    return m_handle;
  }
  void await_resume() const {
    if (m_handle.promise().failure) std::rethrow_exception(m_handle.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

/// Holds a routine until a condition is true, and in any case until the next frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : m_isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  std::function<bool()> m_isOver;
};

Wait NextFrame();
Wait Seconds(float seconds);      // game time
Wait RealSeconds(float seconds);  // also passes at time scale 0
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

}  // namespace patience
