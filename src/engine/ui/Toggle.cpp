/*
 * Switches a control on or off and keeps its group to one choice. Taps and code both end in
 * Switch, which updates the faces, turns the rest of the group off and then notifies.
 */
#include "engine/ui/Toggle.h"

namespace simmer {

SIMMER_ELEMENT(Toggle, "toggle");
SIMMER_COMPONENT(ToggleGroup);

void Toggle::Bind(Binder& binder) {
  Control::Bind(binder);
  binder("isOn", isOn_);
  if (binder.attributes.element.Find("group")) {
    binder("group", group_);
  } else {
    group_ = GetNode().InAncestors<ToggleGroup>();
  }
  if (group_) group_->toggles_.push_back(this);
  ShowFaces();
}

void Toggle::OnTap() {
  if (!isOn_ || !group_ || group_->allowSwitchOff) SetOn(!isOn_);
}

void Toggle::Switch(bool on, bool notify) {
  // Stopping when nothing changes also spares the toggles of the group that are already off.
  if (std::exchange(isOn_, on) == on) return;
  ShowFaces();
  if (on && group_) {
    // Works on a copy, since a listener called on the way may alter the group's list.
    for (Toggle* other : std::vector(group_->toggles_)) {
      if (other && other != this) other->Switch(false, notify);
    }
  }
  if (notify) onValueChanged(on);
}

void Toggle::ShowFaces() const {
  for (Node* child : GetNode().Children()) {
    if (child->name == "On" || child->name == "Off") child->SetActive(isOn_ == (child->name == "On"));
  }
}

}  // namespace simmer
