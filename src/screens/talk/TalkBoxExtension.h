#pragma once

#include "engine/ui/Control.h"

namespace simmer {

enum class EventTriggerType { PointerDown, PointerUp };

namespace TalkBoxExtension {

/// Adds an action to those that a pointer event on the control already runs.
inline void AddEventTrigger(Control& obj, EventTriggerType kind, Action action) {
  (kind == EventTriggerType::PointerDown ? obj.onPointerDown : obj.onPointerUp)
      .Subscribe(obj, std::move(action));
}

}  // namespace TalkBoxExtension

}  // namespace simmer
