#include "ui/extensions/EventTrigger.h"

namespace simmer {

void EventTrigger::Listen(EventTriggerType type, Action action) {
  SetEnabled(true);
  events_[type].Subscribe(*this, std::move(action));
}

void EventTrigger::Remove() {
  StopJobs();
  SetEnabled(false);
}

void EventTrigger::OnRelease(bool tapped) {
  events_[EventTriggerType::PointerUp]();
  if (tapped) events_[EventTriggerType::PointerClick]();
}

// A drag that nobody here listens for is left to a list around the node.
bool EventTrigger::BeginDrag(Vec2) {
  using enum EventTriggerType;
  const auto is_heard = [this](EventTriggerType type) { return events_[type].HasListeners(); };
  if (std::ranges::none_of(std::array{BeginDrag, Drag, EndDrag}, is_heard)) return false;
  events_[BeginDrag]();
  return true;
}

}  // namespace simmer
