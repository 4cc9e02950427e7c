#pragma once

#include "engine/rig/Skeleton.h"

namespace simmer {

struct Sprite;

/// A skeleton in one skin: all that a Rig needs to draw.
struct SkeletonData {
  struct Part {
    int slot = 0;
    const Sprite* sprite = nullptr;
    Color tint;
  };

  const Skeleton* skeleton = nullptr;
  /// From back to front.
  std::vector<Part> parts;
  float scale = 1;
};

}  // namespace simmer
