/*
 * Keeps a moment as one span since the start of year 1 and works out year, month and day from it
 * when asked. Parsing checks the range of each number before it builds a value, whereas the
 * constructor checks nothing and lets surplus hours or days run on. Both end in operator+, which
 * holds the result between year 1 and the end of year 9999.
 */
#include "engine/data/DateTime.h"

#include <chrono>

#include "engine/data/Numbers.h"
#include "engine/data/Strings.h"

namespace simmer {

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::days kAllDays = chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay;
// One microsecond short of year 10000, so the latest moment still falls on 31 December 9999.
constexpr TimeSpan kLongest = TimeSpan::FromMicroseconds(kAllDays.count() * TimeSpan::kDay - 1);

chrono::year_month_day CalendarDate(TimeSpan since) { return kFirstDay + chrono::days(since.Days()); }

bool IsWithin(std::optional<int> value, int min, int max) { return value && *value >= min && *value <= max; }

std::optional<DateTime> ParseDate(std::string_view text) {
  // One slash anywhere makes the slash the separator, so a mixed date such as 2026-3/2 splits into
  // two parts and is refused.
  const auto parts = Split(text, text.find('/') == text.npos ? '-' : '/');
  if (parts.size() != 3) return std::nullopt;
  const auto year = ParseInt(parts[0]), month = ParseInt(parts[1]), day = ParseInt(parts[2]);
  if (!IsWithin(year, 1, kLastYear) || !IsWithin(month, 1, 12)) return std::nullopt;
  // The month is known to be valid by now, which DaysInMonth needs; 2026-02-29 fails here, since
  // that month has 28 days.
  if (!IsWithin(day, 1, DateTime::DaysInMonth(*year, *month))) return std::nullopt;
  return DateTime(*year, *month, *day);
}

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
  const auto parts = Split(text, ':');
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
  const auto hour = ParseInt(parts[0]), minute = ParseInt(parts[1]);
  // Seconds left out count as 0, but unreadable ones become -1, which the range check below
  // refuses.
  const double second = parts.size() == 3 ? ParseDouble(parts[2]).value_or(-1) : 0;
  if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || second < 0 || second >= 60) return std::nullopt;
  return TimeSpan::FromHours(*hour) + TimeSpan::FromMinutes(*minute) + TimeSpan::FromSeconds(second);
}

std::optional<int> PartFor(DateTime time, char letter) {
  switch (letter) {
    case 'y': return time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    case 'm': return time.Minute();
    case 's': return time.Second();
    default: return std::nullopt;
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the month's end runs on into the next month: 2026, 2, 30 gives 2 March.
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  *this = DateTime() + TimeSpan::FromMicroseconds(days.count() * TimeSpan::kDay + hour * TimeSpan::kHour +
                                                  minute * TimeSpan::kMinute + second * TimeSpan::kSecond);
}

DateTime DateTime::Latest() { return DateTime() + kLongest; }

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trimmed(text);
  const std::size_t gap = text.find_first_of("T ");
  const auto date = ParseDate(text.substr(0, gap));
  if (!date || gap == text.npos) return date;
  const auto time = ParseTimeOfDay(text.substr(gap + 1));
  if (!time) return std::nullopt;
  return *date + *time;
}

int DateTime::Year() const { return int{CalendarDate(since_).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDate(since_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDate(since_).day()}); }

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run is one character repeated, and its length is the least width: MM writes March as 03
    // and M as 3, while yy still writes 2026 in full.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    const auto part = PartFor(*this, run.front());
    text += part ? fmt::format("{:0{}}", *part, run.size()) : std::string(run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

std::string DateTime::ToIso() const {
  const std::string whole = ToString("yyyy-MM-ddTHH:mm:ss");
  const std::int64_t fraction = since_.TotalMicroseconds() % TimeSpan::kSecond;
  return fraction == 0 ? whole : fmt::format("{}.{:06}", whole, fraction);
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // Subtraction comes here too, so taking a day from the first moment of year 1 gives that moment
  // again.
  sum.since_ = std::clamp(since_ + span, TimeSpan(), kLongest);
  return sum;
}

}  // namespace simmer
