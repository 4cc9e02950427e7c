#pragma once

#include "engine/core/Math.h"

namespace simmer {

/// Flies a handful of coins from a world position to the main screen's counter, if there is a main screen.
void FlyCoinsToCounter(Vec2 from);

}  // namespace simmer
