#pragma once

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace simmer {

/// An anchor or a pivot: fractions ("0.5 1"), or words ("top left", "bottom fill-x", "fill").
struct Placement {
  Rect span{{0.5f, 0.5f}, {0.5f, 0.5f}};
};

bool ParseValue(std::string_view text, Placement& placement);

/// Applies the attributes that every element has: name, placement, sorting, clipping.
void ApplyNodeAttributes(Attributes& attributes, Node& node);

}  // namespace simmer
