#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace patience::Ts {

struct PQMessage {
  int id = 0;
  int priority = 0;
  std::optional<std::string> tag;
  bool handled = false;
};

/// Messages by priority, highest first, and in the order of arrival among equals. Taking one out
/// hands it to the listeners, who may fill, clear or destroy the queue meanwhile.
class PQueue {
 public:
  int id = 0;
  std::string name;
  Event<PQueue&, PQMessage&> eventMessage;

  void EnQueue(PQMessage message);
  /// Whether there was a message and it ended up marked as handled.
  bool DeQueue();
  void Clear() { queue.clear(); }

 private:
  std::vector<PQMessage> queue;
};

}  // namespace patience::Ts
