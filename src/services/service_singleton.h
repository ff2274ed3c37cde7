#pragma once

#include <memory>

#include "services/bridge/lx_velta_messenger.h"

namespace patience {

/// The run's one `T`, made on first use; null when that would be while the app quits.
template <class T>
T* MakeUnlessQuitting(RunStatic<std::unique_ptr<T>>& instance) {
  if (!*instance && !*LxVeltaMessenger::applicationIsQuitting) instance = std::make_unique<T>();
  return instance->get();
}

}  // namespace patience
