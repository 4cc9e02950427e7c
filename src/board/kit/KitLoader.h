#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Makes sure that the kit's manager exists in a scene that needs it.
class KitLoader : public Component {
 private:
  void Awake() override;
};

}  // namespace simmer
