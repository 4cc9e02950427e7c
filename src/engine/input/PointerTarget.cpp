/*
 * Tests a world point against the node's transformed bounds; zero width covers nothing.
 */
#include "engine/input/PointerTarget.h"

namespace simmer {

bool PointerTarget::Covers(Vec2 world, const Affine& toWorld) const {
  const Rect rect = toWorld.Bounds(GetNode().LocalRect());
  return rect.Size().x > 0 && rect.Contains(world);
}

}  // namespace simmer
