/*
 * Hands messages from any thread to the game in the order they were posted, without waiting when
 * there are none.
 */
#include "engine/host/Host.h"

namespace simmer {

void Host::Post(HostMessage message) {
  const std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

std::optional<HostMessage> Host::NextMessage() {
  const std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  HostMessage message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

}  // namespace simmer
