#pragma once

#include <map>

#include "engine/input/PointerTarget.h"

namespace simmer {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// Tells listeners what the pointer does on a node that is not a control.
class EventTrigger : public PointerTarget {
 public:
  void Listen(EventTriggerType type, Action action);
  /// Drops the listeners and stops catching presses.
  void Remove();

  void OnPress() override { events_[EventTriggerType::PointerDown](); }
  void OnRelease(bool tapped) override;
  bool BeginDrag(Vec2) override;
  void OnDrag(Vec2) override { events_[EventTriggerType::Drag](); }
  void EndDrag() override { events_[EventTriggerType::EndDrag](); }

 private:
  std::map<EventTriggerType, Event<>> events_;
};

inline void AddTriggersListener(Node& node, EventTriggerType eventID, Action action) {
  node.GetOrAdd<EventTrigger>().Listen(eventID, std::move(action));
}

inline void RemoveTriggerListen(Node& node) {
  if (auto* trigger = node.TryGet<EventTrigger>()) trigger->Remove();
}

}  // namespace simmer
