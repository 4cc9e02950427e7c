#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/DateTime.h"

namespace simmer {

/// Dates, durations and their texts.
struct TimeExtension {
  static bool IsSameDay(DateTime time1, DateTime time2) { return time1.Date() == time2.Date(); }
  /// The midnight that began the day.
  static DateTime GetTimeSpan_day(DateTime time) { return time.Date(); }
  /// Calendar days from one date to the other, modulo 7; negative when `lastTime` is the later one.
  static int DayTime(DateTime lastTime, DateTime nowTime);
  static int GetMonthDays(DateTime time) { return DateTime::DaysInMonth(time.Year(), time.Month()); }
  /// A text that is no date reads as the first moment of year 1.
  static DateTime StringToDateTime(std::string_view text);
  static std::string DateTimeToString(DateTime time) { return time.ToString(); }

  /// Whole seconds, cut toward zero; a span too long for an int gives the largest one.
  static int GetCountSeconds(TimeSpan span);
  /// Seconds, exact to the millisecond.
  static float Milliseconds(TimeSpan span);

  /// The device's Unix time.
  static std::int64_t GetTimeStamp(bool inSeconds);
  // Between Unix time and local time, by the zone offset of 1970.
  static DateTime ConvertIntDateTime(double seconds);
  static DateTime TimestampToDateTimeOnMillisecons(double milliseconds);
  static double DateTimeToTimestampOnSeconds(DateTime time);
  static double DateTimeToTimeStampOnMillisecons(DateTime time);
  /// Takes the time as UTC.
  static std::int64_t DateTimeToUnixTimestamp(DateTime time);

  // Duration texts; a negative duration reads like zero.
  /// "1小时2分钟5秒", without the parts that are zero.
  static std::string SecondTransfrom(int seconds);
  /// "00:59", "01:01:01", and with days "01:00:00:05".
  static std::string Second_TransFrom_Math(int seconds);
  /// "01小时02分钟05秒" or "00分钟59秒".
  static std::string Second_Trasnfrom_HMS(int seconds);
  /// "01:02:05"
  static std::string GetSecondString(int seconds);

  // Named marks of the game's time, kept in the preferences.
  static void SetTime(std::string_view name);
  /// Seconds since the mark; 0 when there is none.
  static int GetTimeInfo(std::string_view name);
  /// Minus the seconds still missing until `countSeconds` have passed since the mark. Sets a missing mark.
  static int GetTime(std::string_view name, int countSeconds);
  /// GetTime, but 1 when the mark was missing.
  static int GetTime1(std::string_view name, int countSeconds);
  static void DelateTimeKey(std::string_view name);
  /// When it is not and `isSet` is true, the mark moves to now.
  static bool IsToday(std::string_view name, bool isSet);
};

}  // namespace simmer
