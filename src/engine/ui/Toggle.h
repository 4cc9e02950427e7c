#pragma once

#include "engine/ui/Control.h"

namespace simmer {

class Toggle;

/// Of the toggles below this node (or that name it as their `group`), at most one is on.
class ToggleGroup : public Component {
 public:
  /// Whether a tap may switch the chosen toggle off. Code always may.
  bool allowSwitchOff = false;

  SIMMER_BIND(Component, allowSwitchOff)

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

/// A control that is on or off. Its children "On" and "Off", if it has them, show accordingly.
class Toggle : public Control {
 public:
  bool IsOn() const { return isOn_; }
  /// Tells the listeners when it is a change, just as a tap does.
  void SetOn(bool on) { Switch(on, true); }
  void SetOnWithoutNotify(bool on) { Switch(on, false); }
  /// The listener lives as long as the toggle.
  Job AddListener(std::function<void(bool)> listener) {
    return onValueChanged.Subscribe(*this, std::move(listener));
  }

  void Bind(Binder& binder) override;

  Event<bool> onValueChanged;

 private:
  void OnTap() override;
  void Switch(bool on, bool notify);
  void ShowFaces() const;

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace simmer
