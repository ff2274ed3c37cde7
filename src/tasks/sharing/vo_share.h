#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/run_static.h"

namespace patience {

/// The game's two messages to the outside: the recommendation and the feedback mail.
struct VoShare {
  using OnMessengerShare = Event<bool>;
  /// Raised once for each `Share2Messenger`, with its success.
  static inline RunStatic<OnMessengerShare> eventMessengerShare;

  static void Share2Messenger(const Rect& sourceRect);
  /// Opens a mail to the support address that names the version and the device.
  static void Feedback2Mail();

 private:
  static void OnOSShareDidFinished(bool succeed);
};

}  // namespace patience
