#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Moves its node at a steady speed along whatever is not frozen. It collides with nothing.
class Rigidbody2D : public Component {
 public:
  struct Frozen {
    bool x = false;
    bool y = false;
    bool rotation = false;
  };

  void ConstraintsX() { constraints = {.x = true}; }
  void ConstraintsY() { constraints = {.y = true}; }
  void Constraints_XY() { constraints = {.x = true, .y = true}; }
  void Constraints_Rotation() { constraints = {.rotation = true}; }
  void Constraints_All() { constraints = {true, true, true}; }
  void Constraints_NoAll() { constraints = {}; }
  // These two leave only the named axis free.
  void Constraints_X() { constraints = {.y = true, .rotation = true}; }
  void Constraints_Y() { constraints = {.x = true, .rotation = true}; }

  Frozen constraints;
  Vec2 velocity;
  /// Degrees a second.
  float angularVelocity = 0;
  SIMMER_BIND(Component, velocity, angularVelocity)

 private:
  void FixedUpdate() override;
};

}  // namespace simmer
