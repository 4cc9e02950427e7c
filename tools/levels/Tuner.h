#pragma once

#include <optional>

#include "Design.h"
#include "board/rules/GameConfiguration.h"

namespace simmer::levels {

/// Gives a composed design the limit that puts it on the curve, and its stars. Nothing when it is too short,
/// too long, or apt to run out of moves.
std::optional<Level> TuneComposed(const Design& design, const GameConfiguration& config);
/// Raises a handmade design's limit as far as the curve needs, and gives it its stars. Throws if that fails.
Level TuneHandmade(const Design& design, const GameConfiguration& config);

}  // namespace simmer::levels
