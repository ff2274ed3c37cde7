#pragma once

#include "services/bridge/lx_velta_messenger.h"

namespace patience {

/// The receiver under the name of its node.
class VeltaMessenger final : public LxVeltaMessenger {};

/// Owns the receiver of the host's messages, which lasts for the run.
struct Platform {
  /// Whether the once-a-run part of the start-up is done.
  static inline RunStatic<bool> isInited;

  /// Made on first use; null when that is while the app quits.
  static LxVeltaMessenger* VeltaMessenger();
  static void Init();

 private:
  static inline RunStatic<Ref<LxVeltaMessenger>> veltaMessenger;
};

}  // namespace patience
