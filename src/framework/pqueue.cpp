/*
 * Inserts each message at its sorted place, so taking one out means removing the front.
 */
#include "framework/pqueue.h"

#include "framework/log.h"

namespace patience::Ts {

void PQueue::EnQueue(PQMessage message) {
  const auto place =
      std::ranges::upper_bound(queue, message.priority, std::greater(), &PQMessage::priority);
  queue.insert(place, std::move(message));
}

bool PQueue::DeQueue() {
  if (queue.empty()) {
    Halvo::Log::i("DeQueue: Empty.");
    return false;
  }
  PQMessage message = std::move(queue.front());
  queue.erase(queue.begin());
  Halvo::Log::i("DeQueue:id={0},priority={1}", message.id, message.priority);
  eventMessage.Raise(*this, message);
  // Reads only the local message, because a listener may have destroyed the queue by now.
  return message.handled;
}

}  // namespace patience::Ts
