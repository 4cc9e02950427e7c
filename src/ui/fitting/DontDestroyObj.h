#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Keeps its node across scene loads.
class DontDestroyObj : public Component {
 private:
  void Start() override;
};

/// The place for helpers that load a screen's resources. `Instantiate` has been enough.
struct ResHelper {};

}  // namespace simmer
