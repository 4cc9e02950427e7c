#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Keeps its node across scene loads.
class DontDestroyObj : public Component {
 private:
  void Start() override;
};

}  // namespace simmer
