#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace patience {

/// Links every `RunStatic` of the program, so that the engine can clear them all.
class RunStaticBase {
 public:
  RunStaticBase(const RunStaticBase&) = delete;
  RunStaticBase& operator=(const RunStaticBase&) = delete;

  static void ResetAll();

 protected:
  RunStaticBase();
  ~RunStaticBase() = default;

 private:
  virtual void Reset() = 0;

  RunStaticBase* m_next;
};

/// A static variable that returns to its initial value whenever the game starts afresh. One
/// process may run the game many times, so all mutable static state is one of these:
///
///     static inline RunStatic<int> sPops;           ++*sPops;   sPops = 0;
///     static inline RunStatic<Event<bool>> eventX;  eventX->Raise(true);
template <class T>
class RunStatic final : RunStaticBase {
 public:
  RunStatic() = default;
  explicit RunStatic(T initial)
      : m_initialise([initial](std::optional<T>& value) { value = initial; }) {}

  T& operator*() {
    if (!m_value) m_initialise ? m_initialise(m_value) : void(m_value.emplace());
    return *m_value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  RunStatic& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  void Reset() override { m_value.reset(); }

  std::function<void(std::optional<T>&)> m_initialise;
  std::optional<T> m_value;
};

}  // namespace patience
