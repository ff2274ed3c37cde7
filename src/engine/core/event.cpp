/*
 * Keeps listeners in the order they were added and lets them change the list while it is being
 * walked. Removing only empties an entry; the entry itself goes at a later insertion, when no walk
 * is running.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace patience {

struct ListenerList::State {
  struct Entry {
    Ref<const Object> owner;
    // Tells a listener added without an owner from one whose owner is gone.
    bool ownerless;
    MethodId method;
    std::shared_ptr<void> callable;  // null once removed

    bool IsLive() const { return callable && (ownerless || owner); }
    bool Is(const Object* object, MethodId id) const {
      return IsLive() && owner == object && method == id;
    }
  };

  std::vector<Entry> entries;
  int walks = 0;  // entries keep their places while this is above 0
};

bool ListenerList::Insert(const Object* owner, MethodId method, std::shared_ptr<void> callable) {
  if (!m_state) m_state = std::make_shared<State>();
  auto& entries = m_state->entries;
  if (m_state->walks == 0) std::erase_if(entries, [](auto& entry) { return !entry.IsLive(); });
  // Lambdas come with an empty id and are not compared, so one can be added twice.
  if (method != MethodId() &&
      std::ranges::any_of(entries, [&](auto& entry) { return entry.Is(owner, method); })) {
    return false;
  }
  entries.push_back({owner, owner == nullptr, method, std::move(callable)});
  return true;
}

void ListenerList::Erase(const Object* owner, MethodId method) {
  if (!m_state) return;
  for (auto& entry : m_state->entries) {
    if (entry.Is(owner, method)) entry.callable.reset();
  }
}

void ListenerList::RemoveAll(const Object* owner) {
  if (!m_state) return;
  for (auto& entry : m_state->entries) {
    if (entry.owner == owner) entry.callable.reset();
  }
}

void ListenerList::Clear() {
  if (!m_state) return;
  for (auto& entry : m_state->entries) entry.callable.reset();
}

bool ListenerList::HasListeners() const {
  return m_state && std::ranges::any_of(m_state->entries, &State::Entry::IsLive);
}

void ListenerList::Walk(void (*call)(void*, void*), void* context) const {
  if (!m_state) return;
  struct Walking {
    std::shared_ptr<State> state;
    // Runs also when a listener throws; otherwise dead entries would never be cleared again.
    ~Walking() { --state->walks; }
  } walking{m_state};
  ++walking.state->walks;
  auto& entries = walking.state->entries;
  // By index and with the size read anew, since a listener may add entries and move the storage.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].IsLive()) continue;
    // Keeps the callable alive if it removes itself while running.
    const std::shared_ptr<void> running = entries[i].callable;
    call(running.get(), context);
  }
}

}  // namespace patience
