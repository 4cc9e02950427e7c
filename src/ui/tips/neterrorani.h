#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Counts up the dots behind the network notice on its node's text.
class neterrorani : public Component {
 private:
  void Start() override { StartRoutine(CountDots()); }
  Routine CountDots();
};

}  // namespace simmer
