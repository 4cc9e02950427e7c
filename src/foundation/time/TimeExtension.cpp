/*
 * Converts between dates, Unix timestamps, second counts and display texts, and keeps named time
 * marks in the preferences. The duration texts all go through Duration, which turns negative input
 * into zero, and they differ in how they show days and hours. SetTime writes a mark as date text
 * and Mark parses it on each read, so a stored text that does not parse counts as no mark. Marks
 * are measured against TimeSource, whereas GetTimeStamp reads the clock service directly.
 */
#include "foundation/time/TimeExtension.h"

#include <climits>

#include "engine/AppServices.h"
#include "foundation/IDebug.h"
#include "foundation/time/TimeSource.h"

namespace simmer {

namespace {

constexpr int kDaysPerWeek = 7;

TimeSpan Duration(int seconds) { return TimeSpan::FromSeconds(std::max(seconds, 0)); }
// Hours of the whole span with its days included: 90000 seconds give 25, while the hour part alone
// is 1.
int WholeHours(TimeSpan span) { return static_cast<int>(span.TotalHours()); }
std::string UnlessZero(int count, std::string_view unit) {
  return count > 0 ? fmt::format("{}{}", count, unit) : "";
}

DateTime LocalEpoch() { return Clock().ToLocal(DateTime::UnixEpoch()); }

std::string MarkKey(std::string_view name) { return fmt::format("EXTENSION_TIME_{}", name); }
std::optional<DateTime> Mark(std::string_view name) {
  return DateTime::Parse(Prefs().GetString(MarkKey(name)));
}

}  // namespace

int TimeExtension::DayTime(DateTime lastTime, DateTime nowTime) {
  // Both times are cut to their dates first, so 23:59 to 00:01 counts as one day. A gap of exactly
  // 7 days gives 0, the same as no gap.
  return (nowTime.Date() - lastTime.Date()).Days() % kDaysPerWeek;
}

DateTime TimeExtension::StringToDateTime(std::string_view text) {
  return DateTime::Parse(text).value_or(DateTime());
}

int TimeExtension::GetCountSeconds(TimeSpan span) {
  // The clamp works on 64 bits and comes before the cast, because a span measured from year 1,
  // which StringToDateTime gives for a bad text, has more seconds than an int can hold.
  return static_cast<int>(
      std::clamp<std::int64_t>(span.TotalMicroseconds() / TimeSpan::kSecond, -INT_MAX, INT_MAX));
}

float TimeExtension::Milliseconds(TimeSpan span) {
  // 2500 ms gives 2 + 500 * 0.001 = 2.5.
  return static_cast<float>(GetCountSeconds(span) + span.Milliseconds() * 0.001);
}

std::int64_t TimeExtension::GetTimeStamp(bool inSeconds) {
  const TimeSpan since = Clock().UtcNow() - DateTime::UnixEpoch();
  return std::llrint(inSeconds ? since.TotalSeconds() : since.TotalMilliseconds());
}

DateTime TimeExtension::ConvertIntDateTime(double seconds) { return LocalEpoch().AddSeconds(seconds); }

DateTime TimeExtension::TimestampToDateTimeOnMillisecons(double milliseconds) {
  return LocalEpoch() + TimeSpan::FromMilliseconds(milliseconds);
}

double TimeExtension::DateTimeToTimestampOnSeconds(DateTime time) {
  return (time - LocalEpoch()).TotalSeconds();
}

double TimeExtension::DateTimeToTimeStampOnMillisecons(DateTime time) {
  return (time - LocalEpoch()).TotalMilliseconds();
}

std::int64_t TimeExtension::DateTimeToUnixTimestamp(DateTime time) {
  return std::llrint((time - DateTime::UnixEpoch()).TotalSeconds());
}

std::string TimeExtension::SecondTransfrom(int seconds) {
  const TimeSpan span = Duration(seconds);
  // 3605 reads "1小时5秒"; zero or less leaves out every part and gives an empty text.
  return UnlessZero(span.Days(), "天") + UnlessZero(span.Hours(), "小时") +
         UnlessZero(span.Minutes(), "分钟") + UnlessZero(span.Seconds(), "秒");
}

std::string TimeExtension::Second_TransFrom_Math(int seconds) {
  const TimeSpan span = Duration(seconds);
  std::string text;
  if (span.Days() > 0) text += fmt::format("{:02}:", span.Days());
  // Tests the total hours but prints the hour part, so 86405 keeps its "00:" after the day and
  // reads "01:00:00:05".
  if (WholeHours(span) > 0) text += fmt::format("{:02}:", span.Hours());
  return text + fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string TimeExtension::Second_Trasnfrom_HMS(int seconds) {
  const TimeSpan span = Duration(seconds);
  // Days are folded into the hours: 90061 reads "25小时01分钟01秒".
  const std::string hours = WholeHours(span) > 0 ? fmt::format("{:02}小时", WholeHours(span)) : "";
  return fmt::format("{}{:02}分钟{:02}秒", hours, span.Minutes(), span.Seconds());
}

std::string TimeExtension::GetSecondString(int seconds) {
  const TimeSpan span = Duration(seconds);
  return fmt::format("{:02}:{:02}:{:02}", WholeHours(span), span.Minutes(), span.Seconds());
}

void TimeExtension::SetTime(std::string_view name) {
  Prefs().SetString(MarkKey(name), DateTimeToString(TimeSource::Now()));
}

int TimeExtension::GetTimeInfo(std::string_view name) {
  if (const auto mark = Mark(name)) return GetCountSeconds(TimeSource::Now() - *mark);
  IDebug::Log("在此之前没有设置该时间节点");
  return 0;
}

int TimeExtension::GetTime(std::string_view name, int countSeconds) {
  // With countSeconds at 60, a mark 40 seconds old gives -20, and from 60 seconds on the result
  // stays 0.
  if (Mark(name)) return std::min(GetTimeInfo(name) - countSeconds, 0);
  SetTime(name);
  return -countSeconds;
}

int TimeExtension::GetTime1(std::string_view name, int countSeconds) {
  // Has to be asked before GetTime, which sets a missing mark and so hides that it was missing.
  const bool was_set = Mark(name).has_value();
  const int missing = GetTime(name, countSeconds);
  return was_set ? missing : 1;
}

void TimeExtension::DelateTimeKey(std::string_view name) { Prefs().DeleteKey(MarkKey(name)); }

bool TimeExtension::IsToday(std::string_view name, bool isSet) {
  const auto mark = Mark(name);
  // Compares calendar dates, so the answer turns false at midnight and not 24 hours after the
  // mark. A missing mark counts as not today.
  const bool is_today = mark && IsSameDay(*mark, TimeSource::Now());
  // With isSet, the first call of a day gives false and later calls that day give true.
  if (!is_today && isSet) SetTime(name);
  return is_today;
}

}  // namespace simmer
