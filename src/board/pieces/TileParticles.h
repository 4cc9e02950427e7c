#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A pooled burst: the fragments of a piece, or the flash of a booster.
class TileParticles : public Component {
 public:
  /// Moves to a point of the world and plays every particle system below.
  void PlayAt(Vec2 position);
};

}  // namespace simmer
