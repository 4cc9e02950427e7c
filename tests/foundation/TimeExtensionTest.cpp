/*
 * Checks how durations are written, how dates are compared, and how marks and countdowns carry on
 * across launches. The fixture's clock is moved by hand and Launch starts the game anew, so time
 * spent closed is simulated by advancing the clock between the two. ReminTime is the exception: it
 * counts only the steps passed to its Update.
 */
#include "foundation/time/CountDownMgr.h"
#include "foundation/time/ReminTime.h"
#include "foundation/time/TimeExtension.h"
#include "support/ServicesTest.h"

namespace simmer {

using Time = TimeExtension;
using TimeExtensionTest = ServicesTest;

TEST_F(TimeExtensionTest, WritesDurations) {
  // The worded form leaves out units that are zero, so 0 gives no text. Past a day, the worded and
  // the clock form split off days, while the other two let the hours run on to 24.
  const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
      {0, "", "00:00", "00分钟00秒", "00:00:00"},
      {59, "59秒", "00:59", "00分钟59秒", "00:00:59"},
      {3725, "1小时2分钟5秒", "01:02:05", "01小时02分钟05秒", "01:02:05"},
      {86405, "1天5秒", "01:00:00:05", "24小时00分钟05秒", "24:00:05"},
  };
  for (const auto& [seconds, words, clock_text, padded, plain] : cases) {
    EXPECT_EQ(Time::SecondTransfrom(seconds), words);
    EXPECT_EQ(Time::Second_TransFrom_Math(seconds), clock_text);
    EXPECT_EQ(Time::Second_Trasnfrom_HMS(seconds), padded);
    EXPECT_EQ(Time::GetSecondString(seconds), plain);
  }
}

TEST_F(TimeExtensionTest, CountsDaysAndSeconds) {
  const DateTime late(2026, 3, 2, 23, 59, 59);
  EXPECT_FALSE(Time::IsSameDay(late, late.AddSeconds(1)));
  EXPECT_EQ(Time::DayTime(late, {2026, 3, 10}), 1);
  // All the seconds are counted, not just those within the minute, and the fraction is cut off.
  EXPECT_EQ(Time::GetCountSeconds(TimeSpan::FromSeconds(93784.9)), 93784);
  EXPECT_GT(Time::GetCountSeconds(late - DateTime()), 0) << "a date that was never set is long ago";
  EXPECT_EQ(Time::ConvertIntDateTime(Time::GetTimeStamp(true)), DeviceNow());
}

TEST_F(TimeExtensionTest, MarksLastAcrossLaunches) {
  EXPECT_EQ(Time::GetTime1("gift", 60), 1);
  clock.Advance(20);
  Launch();
  // 20 s have passed of 60, so -40 means 40 s are still to go; once the time is over the result
  // stays at 0.
  EXPECT_EQ(Time::GetTime("gift", 60), -40);
  clock.Advance(86400);
  EXPECT_EQ(Time::GetTime("gift", 60), 0);
  EXPECT_FALSE(Time::IsToday("gift", true));
  EXPECT_TRUE(Time::IsToday("gift", false));
}

TEST_F(TimeExtensionTest, ACountdownRunsOnWhileTheGameIsClosed) {
  constexpr auto kType = CountDownType::AutoMerge;
  CountDownMgr::Instance().mCountDown.Active(kType, 60);
  // A countdown that is already running ignores a second Active, so 60 + 40 = 100 s remain.
  CountDownMgr::Instance().mCountDown.Active(kType, 999);
  CountDownMgr::Instance().mCountDown.AddTime(kType, 40);
  clock.Advance(25.5);
  Launch();
  CountDown& countdowns = CountDownMgr::Instance().mCountDown;
  // 74.5 s are left and rounded up to 75, and the share is taken from the rounded number.
  EXPECT_THAT(countdowns.RemainTime(kType, 100), testing::FieldsAre(75, "01:15", 0.75f));
  clock.Advance(80);
  // The plain seconds go below zero, -5.5 rounding up to -5, while the full record stops at 0.
  EXPECT_EQ(countdowns.RemainTimeSeconds(kType), -5);
  EXPECT_THAT(countdowns.RemainTime(kType, 100), testing::FieldsAre(0, "00:00", 0));
}

TEST_F(TimeExtensionTest, ReminTimeReportsEachIntervalAndEndsATickLater) {
  ReminTime timer;
  timer.Active(3, 1, [&](float left) { heard.push_back(fmt::to_string(left)); }, Note("over"));
  // 150 steps make the three seconds. The report of 0 comes with the last of them, and the end
  // within the next two.
  for (int step = 0; step < 150; ++step) timer.Update(kFixedStep);
  EXPECT_EQ(TakeHeard(), (Texts{"2", "1", "0"}));
  for (int step = 0; step < 2; ++step) timer.Update(kFixedStep);
  EXPECT_EQ(heard, Texts{"over"});
}

}  // namespace simmer
