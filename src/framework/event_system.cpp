/*
 * Delivers a message to its key's listeners and words the warning for a refused registration.
 */
#include "framework/event_system.h"

#include "engine/core/console.h"

namespace patience::Halvo {

bool EventSystem::ListenerWrap::Fire(int key, const Params& param) const {
  Raise(key, param);
  return true;
}

bool EventSystem::Send(MessageKey key, const Params& param) {
  // `find` adds no entry, so sending alone never makes a key known.
  const auto wrap = m_AllListenerMap.find(key.value);
  return wrap != m_AllListenerMap.end() && wrap->second.Fire(key.value, param);
}

bool EventSystem::RefuseDuplicate(MessageKey key) {
  Console::Warning("Already Register Same Event:" + MessageName(key.value));
  return false;
}

}  // namespace patience::Halvo
