#pragma once

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace simmer {

/// Applies the attributes that every element has: name, placement, sorting, clipping.
void ApplyNodeAttributes(Attributes& attributes, Node& node);

}  // namespace simmer
