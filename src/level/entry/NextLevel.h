#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A development control: the button on its node skips to the next level.
class NextLevel : public Component {
  void Start() override;
};

}  // namespace simmer
