#pragma once

#include "engine/rig/Skeleton.h"
#include "engine/scene/Blueprint.h"

namespace simmer {

/// Lays the bones, slots and animations of a `<skeleton>` element over those it inherits.
Skeleton ReadSkeleton(const Blueprint& element, Skeleton inherited);

}  // namespace simmer
