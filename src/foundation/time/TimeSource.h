#pragma once

#include <functional>

#include "engine/AppServices.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The game's time for the layers below GameClock, which puts itself in here when it is set up.
struct TimeSource : Singlton<TimeSource> {
  static DateTime Now() { return Instance().now(); }

  std::function<DateTime()> now = DeviceNow;
};

}  // namespace simmer
