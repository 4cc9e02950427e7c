#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Offers its node to the booster tutorial as the pointing hand.
class PBPropGuideHand : public Component {
  void Start() override;
};

}  // namespace simmer
