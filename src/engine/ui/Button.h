#pragma once

#include "engine/ui/Control.h"

namespace simmer {

/// Runs its listeners, in order, when it is tapped.
class Button : public Control {
 public:
  /// The listener lives as long as the button.
  Job AddListener(Action action) { return onClick.Subscribe(*this, std::move(action)); }
  void RemoveAllListeners() { onClick.Clear(); }
  /// Presses the button from code, whatever its state.
  void Invoke() const { onClick(); }

  Event<> onClick;

 private:
  void OnTap() override { onClick(); }
};

}  // namespace simmer
