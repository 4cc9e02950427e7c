/*
 * Each fixed step adds velocity times the step length to the node's position and turns it
 * likewise, leaving out frozen axes.
 */
#include "foundation/util/Rigidbody2D.h"

namespace simmer {

SIMMER_COMPONENT(Rigidbody2D);

void Rigidbody2D::FixedUpdate() {
  Node& node = GetNode();
  const Vec2 free{constraints.x ? 0 : velocity.x, constraints.y ? 0 : velocity.y};
  node.SetPosition(node.Position() + free * kFixedStep);
  if (!constraints.rotation) node.SetRotation(node.Rotation() + angularVelocity * kFixedStep);
}

}  // namespace simmer
