#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The button that opens the test panel.
class UIGameQA : public Component {
 public:
  Ref<Button> Btn;
  SIMMER_BIND(Component, Btn)

 private:
  void Start() override;
};

}  // namespace simmer
