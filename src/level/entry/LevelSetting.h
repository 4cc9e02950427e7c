#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A development control: the button on its node asks for a level to jump to.
class LevelSetting : public Component {
  void Start() override;
};

}  // namespace simmer
