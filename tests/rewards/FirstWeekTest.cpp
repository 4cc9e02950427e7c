#include "engine/scene/Camera.h"
#include "people/visitor/AdminManger.h"
#include "rewards/EventsFixture.h"
#include "rewards/calendar/SignInItemMgr.h"
#include "rewards/newcomer/LlimitHbManager.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"

namespace simmer {
namespace {

/// A player who comes back on eight days running, and does all that the plan, the calendar and the gift
/// allow.
class FirstWeekTest : public EventsFixture {
 protected:
  static SevenWithdrawDataMgr& Plan() { return SevenWithdrawDataMgr::Instance(); }

  void TakeVisitorsGift() {
    AdminManger& visits = AdminManger::Instance();
    game.WaitUntil([&] { return visits.adminControl->PlayerIsCanClick; }, "the visitor", 120);
    const Vec2 mark = visits.adminControl->GetTalkBox().GetNode().Position();
    game.TapScreen(Manager().GetMainGame_Camera()->Get<Camera>().WorldToScreen(mark));
    Run("until AdminGetMoneyPanel");
    Tap("AdminGetMoneyPanel/VideoBtn_Button");
  }

  void DoPlanDay(int day) {
    const auto& task = *Plan().GetInfo(day);
    for (int step = 0; step < task.TargetValue; ++step) {
      Tap("SeveBtn");
      Tap("SevenWithdrawPanel/GoToBtn");
      if (task.Type == kPlanDoubleEarnings) Tap("DoubleEarnPanel/VideoBtn_Button");
      if (task.Type == kPlanQuickAttraction) Tap("QuickAttractCustomers/VideoBtn_Button");
      if (task.Type == kPlanVisitorGift) TakeVisitorsGift();
    }
    for (const char* path : {"SeveBtn", "WithdrawBtn", "WithdrawSucceedUI/btnClose1"}) Tap(path);
    EXPECT_TRUE(IsVisible("SevenWithdrawPanel/GotBtn"));
    Tap("SevenWithdrawPanel/CloseBtn");
  }

  /// Taps every cell, and returns how many are stamped.
  int SignIn() {
    int stamped = 0;
    Tap("activityBtn");
    for (int cell = 1; cell <= SignInItemMgr::kDays; ++cell) {
      Run(fmt::format("tap Sign{}/ClickBtn\nwait 0.2", cell));
      stamped += IsVisible(fmt::format("Sign{}/isGetMask", cell));
    }
    Tap("ActivityPanel/exitBtn");
    return stamped;
  }

  /// Takes the coin gift until it is refused, and returns how often it paid.
  int TakeGifts() {
    int paid = 0;
    for (; paid < 10; ++paid) {
      const double before = Coins();
      Tap("CoinAddBtn");
      Tap("GetMoneyPanel/VideoBtn_Button");
      if (Coins() == before) break;
    }
    EXPECT_EQ(Toasts(), "今日次数已用完~");
    Tap("GetMoneyPanel/CloseBtn_Button");
    return paid;
  }
};

TEST_F(FirstWeekTest, EveryFeatureKeepsItsDailyLimitAcrossRelaunches) {
  EnterHall();
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    const int week = std::min(day, 7);
    EXPECT_EQ(SignIn(), week);
    EXPECT_EQ(TakeGifts(), 3);
    EXPECT_EQ(IsVisible("GameShrebtn"), day <= 7);
    if (day <= 7) DoPlanDay(day);

    ReturnToHall(60);
    EXPECT_EQ(SignIn(), week);
    EXPECT_EQ(TakeGifts(), 0);
    EXPECT_EQ(Plan().GetRunningDays(), week);
    Tap("limitBtn");
    EXPECT_EQ(TextOf("dayTitle"), day <= 7 ? fmt::format("第{}天的任务", day) : "");
    if (day < 8) ReturnToHall(kDay);
  }
  EXPECT_EQ(Plan().GetAllSchdle(), 1);
  // The plan's boosts, attractions and visits have also counted for the first day's new-player tasks.
  Tap("Day1/Box");
  for (const int row : {2, 3, 4}) game.Tap(Scenes().At("LlimitPanel/content").Child(row).At("canGetBtn"));
  EXPECT_EQ(TextOf("taskFills"), "3/35");
}

}  // namespace
}  // namespace simmer
