/*
 * Checks calendar arithmetic, its limits, and that written times parse back to the same value.
 */
#include <gmock/gmock.h>

#include "engine/data/DateTime.h"

namespace simmer {

TEST(DateTimeTest, CountsDaysFromYearOneAndStopsAtTheEnds) {
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ((DateTime::UnixEpoch() - DateTime()).Days(), 719162);
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), 1);
  // Going past either end stops at that end instead of wrapping or throwing.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime().AddSeconds(1e300).Year(), 9999);
}

TEST(DateTimeTest, ReadsWhatItWrites) {
  const DateTime time(2026, 3, 2, 9, 5, 7);
  EXPECT_EQ(time.ToString("yyyy年MM月d日 HH:mm"), "2026年03月2日 09:05");
  EXPECT_EQ(DateTime::Parse(time.ToString()), time);
  // The ISO text has to carry the fraction of a second too, or the times would differ.
  EXPECT_EQ(DateTime::Parse(time.AddSeconds(0.016667).ToIso()), time.AddSeconds(0.016667));
  // 2026 is no leap year, hour 24 is refused, and so is text after a valid date.
  for (const char* text : {"", "2026-02-29", "2026-13-01", "0-1-1", "2026-03-02T24:00", "2026-03-02 soon"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace simmer
