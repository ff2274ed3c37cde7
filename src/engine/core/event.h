#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace patience {

/// Keeps a listener registered for as long as it lives; for listeners that have no owner object.
using Subscription = std::unique_ptr<Object>;

/// The identity of a member or free function, by which listeners compare.
class MethodId {
 public:
  MethodId() = default;
  template <class Method>
  explicit MethodId(Method method) {
    static_assert(sizeof method <= sizeof m_bytes);
    std::memcpy(m_bytes.data(), &method, sizeof method);
  }
  bool operator==(const MethodId&) const = default;

 private:
  std::array<unsigned char, 2 * sizeof(void*)> m_bytes{};
};

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) {}  // listeners stay with the original
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList() { Clear(); }

  void RemoveAll(const Object* owner);
  void Clear();
  bool HasListeners() const;

 protected:
  bool Insert(const Object* owner, MethodId method, std::shared_ptr<void> callable);
  void Erase(const Object* owner, MethodId method);
  void Walk(void (*call)(void* callable, void* context), void* context) const;

 private:
  struct State;
  std::shared_ptr<State> m_state;  // shared with a walk, which may destroy the list
};

/// An ordered list of listeners, each of which ends with its owner. The list is live: a listener
/// added while the event is raised is called in that raising, and a removed one is never called.
/// A listener takes either all of the event's arguments or none.
template <class... Args>
class Event : public ListenerList {
 public:
  /// Adds a method. False, and no change, when this object's method is already listening.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  bool Add(T* owner, Method method) {
    return Insert(owner, MethodId(method), Wrap(std::bind_front(method, owner)));
  }

  /// Adds a lambda, which only `RemoveAll` or the end of its owner removes.
  template <class Fn>
  requires(!std::is_member_function_pointer_v<Fn>) void Add(const Object* owner, Fn fn) {
    Insert(owner, {}, Wrap(std::move(fn)));
  }

  /// Adds a free or static function. False when it is already listening.
  bool Add(void (*function)(Args...)) {
    return Insert(nullptr, MethodId(function), Wrap(function));
  }

  template <class Fn>
  [[nodiscard]] Subscription Subscribe(Fn fn) {
    auto subscription = std::make_unique<Object>();
    Add(subscription.get(), std::move(fn));
    return subscription;
  }

  template <class Method>
  void Remove(const Object* owner, Method method) {
    Erase(owner, MethodId(method));
  }
  void Remove(void (*function)(Args...)) { Erase(nullptr, MethodId(function)); }

  /// Calls the listeners in order. An exception leaves at once.
  void Raise(Args... args) const {
    auto call = [&](void* listener) { (*static_cast<Listener*>(listener))(args...); };
    Walk([](void* listener, void* self) { (*static_cast<decltype(call)*>(self))(listener); },
         &call);
  }

 private:
  using Listener = std::function<void(Args...)>;

  template <class Fn>
  static std::shared_ptr<void> Wrap(Fn fn) {
    if constexpr (std::is_invocable_v<Fn&, Args...>) {
      return std::make_shared<Listener>(std::move(fn));
    } else {
      return std::make_shared<Listener>([fn = std::move(fn)](Args...) mutable { fn(); });
    }
  }
};

}  // namespace patience
