/*
 * Plays two whole visits of the special visitor, who arrives, waits for a tap, offers coins in a
 * panel and walks off. The first offer is closed and the second accepted, so the two rounds differ
 * only in the coins and the daily task. Running them back to back also shows that a finished visit
 * leaves the event and the bubble ready for the next.
 */
#include "people/PeopleTest.h"
#include "people/visitor/AdminManger.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "screens/daily/TodayCompleteTaskMgr.h"

namespace simmer {
namespace {

using VisitorTest = PeopleTest;

TEST_F(VisitorTest, ComesWaitsForATapAndGoes) {
  OpenRestaurant();
  AdminManger& visits = AdminManger::Instance();
  AdminControl& visitor = *visits.adminControl;
  const auto& event = SpecialEventSystem::Instance().NowSpecialType;
  for (int visit = 0; visit < 2; ++visit) {
    visits.ShowAdmin();
    game.WaitUntil([&] { return visitor.PlayerIsCanClick; }, "the visitor");
    game.Wait(2);
    EXPECT_EQ(event.Get(), SpecialType::GetMoney);
    EXPECT_TRUE(visitor.GetTalkBox().gantanObj->IsActive());

    TapInHall(visitor.GetTalkBox().GetNode().Position());
    // Noted before the panel is answered, so that the difference below is the gift alone.
    const double coins = Economy().Data().Coin;
    Run("until AdminGetMoneyPanel");
    const double gift = std::stod(Scenes().At("AdminGetMoneyPanel/coins_Text").Get<Text>().GetText());
    Run(visit == 0 ? "tap AdminGetMoneyPanel/CloseBtn_Button" : "tap AdminGetMoneyPanel/VideoBtn_Button");
    // An exact comparison, which holds only if RandomCoin gives the same amount here as when the
    // panel was filled.
    EXPECT_EQ(gift, 1.5 * Economy().RandomCoin());
    EXPECT_EQ(Economy().Data().Coin - coins, visit == 0 ? 0 : gift);
    // The index doubles as the expected count: 0 after the closed offer, 1 after the accepted one.
    EXPECT_EQ(TodayCompleteTaskMgr::Instance().GetCompletes(DailyTaskType::ReceivingSpecialCustomers), visit);
    game.WaitUntil([&] { return visits.isArrive; }, "the end of the visit");
    EXPECT_EQ(event.Get(), SpecialType::None);
    EXPECT_FALSE(visitor.GetTalkBox().gantanObj->IsActive());
    EXPECT_LT(visitor.GetNode().Position().x, -4);
  }
}

}  // namespace
}  // namespace simmer
