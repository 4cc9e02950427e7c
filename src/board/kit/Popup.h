#pragma once

#include "engine/fx/Animator.h"
#include "engine/ui/Button.h"

namespace simmer {

/// A dialog of the board kit, opened on a `BaseScene`. It pops in, and its close button takes it away.
class Popup : public Component {
 public:
  void Close();

  Event<> onClose;
  Ref<Animator> Body;
  Ref<Button> closeButton;

  SIMMER_BIND(Component, Body, closeButton)

 private:
  void Awake() override;

  bool closing_ = false;
};

}  // namespace simmer
