#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Stands its node at world height `Y1` on the reference screen and `Y2` on a long one.
class AutoFitPos : public Component {
 public:
  float Y1 = 0;
  float Y2 = 0;

  SIMMER_BIND(Component, Y1, Y2)

 private:
  void Start() override;
};

}  // namespace simmer
