#pragma once

#include "engine/data/DeviceClock.h"

namespace simmer {

/// The operating system's clock and time zone.
class SystemClock : public DeviceClock {
 public:
  DateTime UtcNow() const override;
  TimeSpan ZoneOffset(DateTime utc) const override;
};

}  // namespace simmer
