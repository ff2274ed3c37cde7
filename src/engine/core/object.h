#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace patience {

using Action = std::function<void()>;

template <class T>
class Ref;

/// Anything that can be pointed at by a `Ref` and can own listeners, timers and tweens. What it
/// owns never runs after it is gone.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // a copy is another object
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { MarkGone(); }

  bool IsAlive() const { return *m_alive; }

  /// Wraps a callback that is handed to someone who may outlive this object: once this object is
  /// gone, calling it does nothing.
  template <class Fn>
  auto Guard(Fn fn) const {
    return [alive = m_alive, fn = std::move(fn)]<class... Args>(Args&&... args) mutable {
      if (*alive) fn(std::forward<Args>(args)...);
    };
  }

 protected:
  /// Ends the object's life ahead of its destructor: the scene frees memory only between frames.
  void MarkGone() { *m_alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadReference();

/// A checked weak handle. It turns false when its object is gone, and using it then throws.
/// `T` may be forward-declared wherever the handle is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object) {
    if (object) m_alive = static_cast<const Object*>(object)->m_alive;
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  /// The object, or null when there is none or it is gone.
  T* Get() const { return m_alive && *m_alive ? m_object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!Get()) ThrowDeadReference();
    return *m_object;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* m_object = nullptr;
  std::shared_ptr<const bool> m_alive;
};

/// Calls `callback`, if there is one, having cleared it first: it runs at most once and may set
/// a successor.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args) {
  if (auto once = std::exchange(callback, nullptr)) once(std::forward<Args>(args)...);
}

}  // namespace patience
