#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Writes the level's number into the text on its node.
class GameScense_Level : public Component {
  void Start() override;
};

}  // namespace simmer
