#pragma once

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "framework/cache_able.h"
#include "framework/messages.h"
#include "framework/singleton.h"

namespace patience::Halvo {

/// The values that a message carries.
class Params {
 public:
  Params() = default;
  explicit Params(std::vector<std::any> values) : m_values(std::move(values)) {}

  size_t size() const { return m_values.size(); }
  bool empty() const { return m_values.empty(); }

  /// Nothing when there is no such value, or it has another type.
  template <class T>
  std::optional<T> Get(size_t index) const {
    const T* value = index < size() ? std::any_cast<T>(&m_values[index]) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
  }

 private:
  std::vector<std::any> m_values;
};

/// The int of a message id, made from any of the enumerations.
struct MessageKey {
  template <class Id>
  constexpr MessageKey(Id id) : value(static_cast<int>(id)) {}

  int value;
};

/// The event bus. Delivery is synchronous, in the order of registration, over the live list. A
/// listener is a method or lambda taking `(int key, const Params&)` or nothing, and ends with its
/// owner.
class EventSystem final : public TSingleton<EventSystem>, public ICacheAble {
 public:
  /// The listeners of one key.
  struct ListenerWrap : Event<int, const Params&> {
    /// True, also when nobody listens any more.
    bool Fire(int key, const Params& param) const;
  };

  /// False, with a warning, when this object's method is already registered for the key.
  template <class T, class Listener>
  bool Register(MessageKey key, T* owner, Listener listener) {
    ListenerWrap& wrap = m_AllListenerMap[key.value];
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      if (!wrap.Add(owner, listener)) return RefuseDuplicate(key);
    } else {
      wrap.Add(owner, std::move(listener));
    }
    return true;
  }

  template <class Method>
  void UnRegister(MessageKey key, const Object* owner, Method method) {
    const auto wrap = m_AllListenerMap.find(key.value);
    if (wrap != m_AllListenerMap.end()) wrap->second.Remove(owner, method);
  }

  /// False when nobody has ever registered for the key.
  bool Send(MessageKey key, const Params& param = {});

  void OnCacheReset() override { m_AllListenerMap.clear(); }

 private:
  static bool RefuseDuplicate(MessageKey key);

  std::map<int, ListenerWrap> m_AllListenerMap;
};

/// Shorthand for the bus's `Register`.
template <class T, class Listener>
bool Listen(MessageKey key, T* owner, Listener listener) {
  return EventSystem::S().Register(key, owner, std::move(listener));
}

/// Shorthand for the bus's `Send`. A string literal travels as a `std::string`.
template <class... Values>
bool Send(MessageKey key, Values... values) {
  std::vector<std::any> boxed;
  (boxed.emplace_back(
       std::in_place_type<
           std::conditional_t<std::is_same_v<Values, const char*>, std::string, Values>>,
       std::move(values)),
   ...);
  return EventSystem::S().Send(key, Params(std::move(boxed)));
}

}  // namespace patience::Halvo
