#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// A group of capsules that can bounce round the machine's glass and fall back into their places.
class BallsMoving : public Component {
 public:
  void Moving();

  std::vector<Ref<Node>> balls;
  Ref<Node> mid;
  /// How often a capsule hits each wall.
  int steps = 3;
  SIMMER_BIND(Component, balls, mid, steps)

 private:
  void Start() override;

  std::vector<Vec2> starPoss;
  std::vector<Vec2> path;
};

}  // namespace simmer
