#pragma once

#include "engine/time/Tween.h"

namespace simmer {

/// Moves the node in straight lines from where it stands through the local points. The ease spans the whole
/// way, measured by length.
Tween FollowSegments(Node& node, std::vector<Vec2> points, float seconds);

}  // namespace simmer
