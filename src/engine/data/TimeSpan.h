#pragma once

#include <compare>
#include <cstdint>

namespace simmer {

/// A signed length of time, exact to the microsecond.
class TimeSpan {
 public:
  static constexpr std::int64_t kMillisecond = 1000;
  static constexpr std::int64_t kSecond = 1000 * kMillisecond;
  static constexpr std::int64_t kMinute = 60 * kSecond;
  static constexpr std::int64_t kHour = 60 * kMinute;
  static constexpr std::int64_t kDay = 24 * kHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kDay); }

  // The parts as a clock would show them, each cut toward zero.
  constexpr int Days() const { return static_cast<int>(micros_ / kDay); }
  constexpr int Hours() const { return static_cast<int>(micros_ % kDay / kHour); }
  constexpr int Minutes() const { return static_cast<int>(micros_ % kHour / kMinute); }
  constexpr int Seconds() const { return static_cast<int>(micros_ % kMinute / kSecond); }
  constexpr int Milliseconds() const { return static_cast<int>(micros_ % kSecond / kMillisecond); }

  constexpr double TotalDays() const { return In(kDay); }
  constexpr double TotalHours() const { return In(kHour); }
  constexpr double TotalMinutes() const { return In(kMinute); }
  constexpr double TotalSeconds() const { return In(kSecond); }
  constexpr double TotalMilliseconds() const { return In(kMillisecond); }
  constexpr std::int64_t TotalMicroseconds() const { return micros_; }

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.micros_ + b.micros_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.micros_ - b.micros_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-micros_); }

 private:
  constexpr explicit TimeSpan(std::int64_t micros) : micros_(micros) {}

  /// Absurd counts stop at a length that is beyond every date and still safe to add.
  static constexpr TimeSpan Of(double count, std::int64_t unit) {
    constexpr double kLimit = 1e18;
    const double micros = count * static_cast<double>(unit) + (count < 0 ? -0.5 : 0.5);
    return TimeSpan(static_cast<std::int64_t>(micros < -kLimit  ? -kLimit
                                              : micros < kLimit ? micros
                                                                : kLimit));
  }
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(micros_) / static_cast<double>(unit);
  }

  std::int64_t micros_ = 0;
};

}  // namespace simmer
