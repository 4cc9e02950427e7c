/*
 * Follows the seven-day withdrawal plan through task progress, date changes and payouts.
 * AddTaskData moves the running day's task forward, a launch on a later date may open the next
 * day, and the panel pays out a day that has arrived. The parameterized test plays the host's
 * possible replies to a payout and checks which day is booked.
 */
#include "rewards/EventsFixture.h"
#include "rewards/account/RedWithdrawData.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "rewards/withdrawal/HostExchanges.h"

namespace simmer {
namespace {

using State = SevenWithdrawDataMgr::State;

SevenWithdrawDataMgr& Plan() { return SevenWithdrawDataMgr::Instance(); }

using SevenWithdrawTest = EventsFixture;

TEST_F(SevenWithdrawTest, MovesOnByOneDayOnALaterDateOnceTheTaskIsReached) {
  LaunchBare();
  EXPECT_EQ(Plan().GetEndTime(), DateTime(2026, 3, 9));
  Plan().AddTaskData(kPlanVisitorGift, 1);
  Relaunch(kDay);
  // The visitor gift is not the first day's task, so a new date alone neither counts progress nor
  // moves the plan.
  EXPECT_EQ(Plan().GetRunningDays(), 1);
  EXPECT_EQ(Plan().GetInfo(1)->NowValue, 0);

  for (int time = 0; time < 2; ++time) Plan().AddTaskData(kPlanDoubleEarnings, 1);
  EXPECT_EQ(Plan().GetInfo(1)->NowValue, 1);
  // Three days away still advance the plan by one day, from 1 to 2.
  Relaunch(3 * kDay);
  Plan().AddTaskData(1);
  Relaunch(60);
  EXPECT_EQ(Plan().GetRunningDays(), 2);
  EXPECT_EQ(Plan().GetInfo(2)->State, State::Arrived);

  // Seven days have now passed since the first launch. The plan is closed, so day 2's finished
  // task no longer opens day 3.
  Relaunch(3 * kDay);
  EXPECT_FALSE(Plan().ActiveIsOpen());
  EXPECT_EQ(Plan().GetRunningDays(), 2);
}

TEST_F(SevenWithdrawTest, ALockedDaySaysWhatItWaitsFor) {
  EnterHall();
  Plan().AddTaskData(1);
  Tap("SeveBtn");
  // One day of seven: 1 / 7 = 14.29%.
  EXPECT_EQ(TextOf("MSlidercontrol/SliderText"), "14.29%");
  EXPECT_EQ(TextOf("SevenWithdrawPanel/RemainTime"), "活动剩余时间:6天13小时");
  EXPECT_FALSE(Scenes().Find("SevenWithdrawPanel/testBtn"));
  Tap("Slot2");
  EXPECT_EQ(TextOf("SevenWithdrawPanel/TaskDir"), "完成上一天任务后解锁");
  // Collecting day 1 changes what day 2 waits for: no longer the previous task, but the next date.
  for (const char* path : {"Slot1", "WithdrawBtn", "WithdrawSucceedUI/btnClose1", "Slot2"}) Tap(path);
  EXPECT_EQ(TextOf("SevenWithdrawPanel/TaskDir"), "新的任务次日解锁!");
  EXPECT_TRUE(IsVisible("NoActiveBtn"));
}

TEST_F(SevenWithdrawTest, AMissingDayOrATargetOfZeroPaysNothing) {
  EnterHall();
  // Progress of 0 would already meet a target of 0, so such a day must not count as reached.
  Plan().GetInfo(1)->TargetValue = 0;
  Tap("SeveBtn");
  EXPECT_FALSE(IsVisible("WithdrawBtn"));

  // Saves a plan without any day in it; after the reload, adding progress and opening the panel
  // must cope with the missing entry.
  Plan().GetData.Dic_taskInfo.Clear();
  Plan().SaveData();
  ReturnToHall(kDay);
  Plan().AddTaskData(kPlanDoubleEarnings, 1);
  Tap("SeveBtn");
  EXPECT_TRUE(IsVisible("NoActiveBtn"));
}

class PlanAnswerTest : public EventsFixture, public testing::WithParamInterface<Exchange> {};

TEST_P(PlanAnswerTest, IsBookedOnTheDayThatAskedForIt) {
  const Exchange& exchange = GetParam();
  game.options.scriptedHost = true;
  LaunchStage();
  Plan().AddTaskData(1);
  Relaunch(kDay);
  // Days 1 and 2 have now both arrived, so a reply could be booked on the wrong one.
  Plan().AddTaskData(1);
  Run("open SevenWithdrawPanel\nwait 0.8");
  Tap("WithdrawBtn");
  const Button& button = Scenes().At("WithdrawBtn").Get<Button>();
  // Selects another day while day 2's request is open. The selection must not decide where the
  // reply is booked.
  Tap("Slot1");
  EXPECT_FALSE(button.IsInteractable());
  // Calls the handler directly, past the disabled button; the plan_day1 check below shows that it
  // sends nothing.
  button.Invoke();

  exchange.PlayOn(game);
  EXPECT_EQ(Toasts(), exchange.toast);
  EXPECT_EQ(IsShowing("WithdrawSucceedUI"), exchange.IsAccepted());
  EXPECT_TRUE(button.IsInteractable());
  const std::string calls = Run("calls");
  EXPECT_EQ(calls.find("plan_day2") != std::string::npos, exchange.IsSent());
  EXPECT_THAT(calls, testing::Not(testing::HasSubstr("plan_day1")));

  Relaunch();
  EXPECT_EQ(Plan().GetInfo(1)->State, State::Arrived);
  EXPECT_EQ(Plan().GetInfo(2)->State, exchange.IsAccepted() ? State::GotReward : State::Arrived);
  // Plan payouts stay out of the red account's records and its daily total.
  EXPECT_TRUE(RedWithdrawData::Instance().redData.records.empty());
  EXPECT_EQ(RedWithdrawData::Instance().redDayData.todayWithdrawRmb, 0);
}

INSTANTIATE_TEST_SUITE_P(, PlanAnswerTest, testing::ValuesIn(kExchanges), ExchangeName);

}  // namespace
}  // namespace simmer
