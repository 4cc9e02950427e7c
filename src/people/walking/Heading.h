#pragma once

#include "engine/core/Math.h"

namespace simmer {

/// Which of its four runs a walking character shows. Forward is towards the viewer.
enum class Heading { Left, Right, Forward, Back };

/// Sideways wins on a diagonal. Empty when the character is too slow to tell.
std::optional<Heading> HeadingOf(Vec2 velocity);
/// The visitor's rule: she keeps her run on two of the diagonals.
std::optional<Heading> VisitorHeadingOf(Vec2 velocity);

}  // namespace simmer
