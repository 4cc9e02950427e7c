/*
 * Reads the system's time and zone rules and hands both over in the engine's DateTime and
 * TimeSpan.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace simmer {

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan::FromMicroseconds(since_epoch.count());
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
  // The offset is the one in force at `utc`, daylight saving included; a failed conversion counts
  // as no offset.
  const auto moment = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace simmer
