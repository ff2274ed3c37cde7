/*
 * Resumes waiting routines and runs delayed calls that are due. Start runs a routine at once up to
 * its first wait. That wait stores the suspended coroutine and its condition in the shared
 * TaskState, where Update finds them. Cancelling only sets a flag, and the task is erased at the
 * end of Update.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/console.h"
#include "engine/services.h"

namespace patience {
namespace {

// Delays are floats and frame times add up inexactly: 0.3 s must still be 18 frames, not 19.
constexpr double kTimeTolerance = 1e-5;

RunStatic<Scheduler> g_scheduler;

}  // namespace

bool Task::IsPending() const {
  const auto state = m_state.lock();
  return state && state->IsPending();
}

void Task::Cancel() {
  if (const auto state = m_state.lock()) state->ended = true;
}

void Wait::await_suspend(Routine::Handle routine) {
  TaskState& task = *routine.promise().task;
  // This may be a nested routine, which got the task pointer when its caller awaited it. Update
  // resumes it directly, not the outermost one.
  task.innermost = routine;
  task.waitIsOver = std::move(m_isOver);
  // Update skips a task suspended in the current frame, so even the constantly true condition of
  // NextFrame holds until a later one.
  task.suspendedInFrame = Time::FrameCount();
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait Seconds(float seconds) {
  // The due time is fixed when Seconds is called, not when the result is awaited.
  return Wait([due = Time::Now() + seconds - kTimeTolerance] { return Time::Now() >= due; });
}

Wait RealSeconds(float seconds) {
  return Wait(
      [due = Time::RealNow() + seconds - kTimeTolerance] { return Time::RealNow() >= due; });
}

Scheduler& Scheduler::Current() { return *g_scheduler; }

Task Scheduler::Start(const Object& owner, Routine routine) {
  const auto task = std::make_shared<TaskState>();
  task->owner = &owner;
  routine.m_handle.promise().task = task.get();
  task->innermost = routine.m_handle;
  task->routine.emplace(std::move(routine));
  // Listed before it first runs, so that StopRoutines called from inside the routine finds it.
  m_routines.push_back(task);
  Protect([&] { Resume(*task); });
  return Task(task);
}

Task Scheduler::Post(const Object& owner, float delay, std::optional<float> interval, Action call,
                     std::string name) {
  const auto task = std::make_shared<TaskState>();
  task->owner = &owner;
  task->name = std::move(name);
  task->call = std::move(call);
  task->due = Time::Now() + delay;
  task->interval = interval;
  m_calls.push_back(task);
  return Task(task);
}

void Scheduler::StopRoutines(const Object& owner) {
  for (const auto& task : m_routines) {
    if (task->owner == &owner) task->ended = true;
  }
}

std::vector<Task> Scheduler::CallsOf(const Object& owner,
                                     std::optional<std::string_view> name) const {
  std::vector<Task> found;
  for (const auto& task : m_calls) {
    if (task->IsPending() && task->owner == &owner && (!name || task->name == *name)) {
      found.emplace_back(task);
    }
  }
  return found;
}

void Scheduler::Resume(TaskState& task) {
  task.innermost.resume();
  if (!task.routine->m_handle.done()) return;
  task.ended = true;
  // Rethrows what the promise stored, for Protect in Start or the catch in Update.
  task.routine->await_resume();
}

void Scheduler::Update() {
  // Goes by index because a resumed routine may start others and make the vector reallocate. The
  // reference to the state survives that, as the state lives behind its own shared pointer.
  for (size_t i = 0; i < m_routines.size(); ++i) {
    TaskState& task = *m_routines[i];
    if (!task.IsPending() || task.suspendedInFrame == Time::FrameCount()) continue;
    try {
      if (task.waitIsOver()) Resume(task);
    } catch (...) {
      task.ended = true;
      Console::PublishCurrentException();
    }
  }
  // The count is fixed beforehand, so a call posted by another call waits for the next Update,
  // even with delay 0.
  for (size_t i = 0, posted = m_calls.size(); i < posted; ++i) {
    TaskState& task = *m_calls[i];
    if (!task.IsPending() || Time::Now() < task.due - kTimeTolerance) continue;
    task.ended = !task.interval;
    // Counts from the due time, not from now, so lateness does not add up: due at 5 and run at
    // 5.02 with interval 1, it is next due at 6.
    task.due += task.interval.value_or(0);
    Protect(task.call);
  }
  for (auto* tasks : {&m_routines, &m_calls}) {
    std::erase_if(*tasks, [](const auto& task) { return !task->IsPending(); });
  }
}

}  // namespace patience
