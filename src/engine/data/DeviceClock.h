#pragma once

#include "engine/data/DateTime.h"

namespace simmer {

/// The device's own date, time and zone.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// How far local time is ahead of UTC at that moment, summer time included.
  virtual TimeSpan ZoneOffset(DateTime utc) const = 0;

  DateTime ToLocal(DateTime utc) const { return utc + ZoneOffset(utc); }
  DateTime Now() const { return ToLocal(UtcNow()); }
};

}  // namespace simmer
