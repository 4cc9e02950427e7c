#pragma once

#include "screens/drops/DropSpots.h"

namespace simmer {

/// The spots that review stars fall on.
class StarPointManger : public DropSpots<StarPointManger> {};

}  // namespace simmer
