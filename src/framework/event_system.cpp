#include "framework/event_system.h"

#include "engine/core/console.h"

namespace patience::Halvo {

bool EventSystem::Send(MessageKey key, const Params& param) {
  const auto wrap = m_AllListenerMap.find(key.value);
  if (wrap == m_AllListenerMap.end()) return false;
  wrap->second.Raise(key.value, param);
  return true;
}

bool EventSystem::RefuseDuplicate(MessageKey key) {
  Console::Warning("Already Register Same Event:" + MessageName(key.value));
  return false;
}

}  // namespace patience::Halvo
