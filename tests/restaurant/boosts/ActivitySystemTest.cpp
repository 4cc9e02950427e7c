/*
 * Checks the timed boost that doubles income: how long it lasts, when its icon is offered, and how
 * many starts a day allows. EarnActive starts it and calls its action only on success.
 */
#include "restaurant/boosts/ActivitySystem.h"
#include "screens/daily/TodayCompleteTaskMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class ActivitySystemTest : public RestaurantTest {
 protected:
  static ActivitySystem& Boost() { return ActivitySystem::Instance(); }

  int CountStarts() {
    int starts = 0;
    // Nine attempts are more than a day allows, so the count shows the limit itself.
    for (int i = 0; i < 9; ++i) Boost().EarnActive("", [&](bool) { ++starts; });
    return starts;
  }
};

TEST_F(ActivitySystemTest, ABoostLastsThreeMinutesHoweverOftenItIsStarted) {
  OpenRestaurant();
  Boost().EarnActive();
  game.Wait(100);
  Boost().EarnActive();
  game.Wait(79);
  // 179 seconds after the first start one is left, so the second start did not extend the boost.
  // The next 1.2 seconds end it.
  EXPECT_EQ(Boost().IncomeFactor(), 2);
  EXPECT_NEAR(std::stof(Boost().ActiveRemainTime.Get()), 1, 0.1);
  EXPECT_EQ(Boost().NowShowActiveTypeIcon.Get(), ActiveType::None);
  game.Wait(1.2);
  EXPECT_EQ(Boost().IncomeFactor(), 1);

  game.Wait(5);
  EXPECT_EQ(Boost().NowShowActiveTypeIcon.Get(), ActiveType::EarnTime);
  game.Wait(10.2);
  EXPECT_EQ(Boost().NowShowActiveTypeIcon.Get(), ActiveType::None);
}

TEST_F(ActivitySystemTest, EachDayHasFiveStarts) {
  OpenRestaurant();
  EXPECT_EQ(CountStarts(), 5);
  EXPECT_EQ(TodayCompleteTaskMgr::Instance().GetCompletes(DailyTaskType::DoubleEarnings), 5);
  Reopen();
  // Starting again on the same day must not refill the allowance; only the day's change below
  // does.
  EXPECT_EQ(CountStarts(), 0);
  EXPECT_EQ(Boost().NowActiveType.Get(), ActiveType::None);
  Reopen(kDay);
  EXPECT_EQ(CountStarts(), 5);
}

}  // namespace
}  // namespace simmer
