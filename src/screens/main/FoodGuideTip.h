#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Points at its own place now and then, while the food is low and nothing else is on screen.
class FoodGuideTip : public Component {
 private:
  void Start() override;
};

}  // namespace simmer
