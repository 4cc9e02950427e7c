#include "engine/input/PointerTarget.h"

namespace simmer {

bool PointerTarget::Covers(Vec2 world) const {
  const Rect rect = GetNode().WorldRect();
  return rect.Size().x > 0 && rect.Contains(world);
}

}  // namespace simmer
