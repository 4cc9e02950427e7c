#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/TimeSpan.h"

namespace simmer {

/// What a calendar and a wall clock show, from year 1 to year 9999; arithmetic stops at those ends. It
/// carries no zone: it is local time unless a name says UTC. The default is the first moment of year 1.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static DateTime Latest();
  static int DaysInMonth(int year, int month);
  /// Reads "2026-03-02" or "2026/3/2", optionally followed by "T" or a space and "10:00", "10:00:00" or
  /// "10:00:00.25".
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday.
  int DayOfWeek() const { return (since_.Days() + 1) % 7; }
  int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const {
    return TimeSpan::FromMicroseconds(since_.TotalMicroseconds() % TimeSpan::kDay);
  }

  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

  /// Fills in yyyy, MM, dd, HH, mm and ss (one letter drops the leading zero) and copies everything else.
  std::string ToString(std::string_view pattern = "yyyy/M/d H:mm:ss") const;
  /// "2026-03-02T10:00:00", with the fraction of a second if there is one.
  std::string ToIso() const;

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return since_ - other.since_; }

 private:
  TimeSpan since_;
};

}  // namespace simmer
