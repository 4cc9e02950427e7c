/*
 * Checks when the GetMoney visitor appears and how often in one day, with the count kept in
 * OneDayDataMgr.
 */
#include "people/visitor/AdminManger.h"
#include "restaurant/figures/OneDayDataMgr.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class SpecailEventControlTest : public RestaurantTest {
 protected:
  static bool VisitorWaits() {
    return SpecialEventSystem::Instance().NowSpecialType.Get() == SpecialType::GetMoney;
  }
};

TEST_F(SpecailEventControlTest, TheVisitorComesAfterAMinuteFiveTimesADay) {
  // Four visits are already used, so the next one is the day's last.
  Run(R"(set OneDayDataMgr {"ResetTime":"2026-03-02T08:00:00","SpecialEvent":4})");
  OpenRestaurant();
  game.Wait(58);
  EXPECT_EQ(OneDayDataMgr::Instance().Get.SpecialEvent, 4);
  game.WaitUntil(VisitorWaits, "the visitor");
  AdminManger::Instance().ChangeState(AdminState::Back);
  // More than the usual minute passes, yet no sixth visitor may come.
  game.Wait(100);
  EXPECT_FALSE(VisitorWaits());

  // Reopening on the same day keeps the count at 5; a day later visits begin again.
  Reopen();
  EXPECT_EQ(OneDayDataMgr::Instance().Get.SpecialEvent, 5);
  Reopen(kDay);
  game.WaitUntil(VisitorWaits, "the next day's visitor", 90);
}

}  // namespace
}  // namespace simmer
