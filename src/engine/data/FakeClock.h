#pragma once

#include "engine/data/DeviceClock.h"

namespace simmer {

/// A device clock that moves only when it is told to, in a zone without summer time.
class FakeClock : public DeviceClock {
 public:
  explicit FakeClock(DateTime local = {2026, 3, 2, 10}, TimeSpan zone = TimeSpan::FromHours(8))
      : zone_(zone), utc_(local - zone) {}

  void Set(DateTime local) { utc_ = local - zone_; }
  void Advance(double seconds) { utc_ = utc_.AddSeconds(seconds); }

  DateTime UtcNow() const override { return utc_; }
  TimeSpan ZoneOffset(DateTime) const override { return zone_; }

 private:
  TimeSpan zone_;
  DateTime utc_;
};

}  // namespace simmer
