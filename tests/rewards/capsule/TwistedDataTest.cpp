/*
 * Checks the capsule machine's rules on its data alone, with no screen open: the conditions of a
 * draw, the day's counts, the step and prize taken from the ladder, the odds and the customer
 * target. Tests write figures straight into shared instances, call one step and read the result. A
 * value that a case doesn't set carries over from the case before.
 */
#include "bridge/ads/AdControl.h"
#include "bridge/wechat/WeChatContral.h"
#include "rewards/capsule/CapsuleDraw.h"
#include "rewards/capsule/OrderSystem.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/economy/ConfigMgr.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

class TwistedDataTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }
  static TwistedData& Machine() { return TwistedData::Instance(); }

  // Estimates the odds by picking 3000 times. The standard deviation of such a share is at most
  // about 0.009, so the tolerance of 0.03 used below leaves room for more than three of them.
  static double ShareOf(CapsulePrize prize) {
    constexpr int kDraws = 3000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += CapsuleDraw::PickPrize() == prize;
    return static_cast<double>(hits) / kDraws;
  }
};

TEST_F(TwistedDataTest, DrawsMoveThroughTheTasksAndAreCountedByTheDay) {
  using enum Conditions;
  EXPECT_EQ(Machine().data.currConditions, (std::vector{condition1, condition2, condition3}));
  EXPECT_EQ(Machine().dayData.dayLuckys, 0);
  Machine().UpdateTaskConfig();
  EXPECT_EQ(Machine().data.currConditions, (std::vector{condition2, condition3, condition4}));

  for (int i = 0; i < 8; ++i) Machine().UpdateTaskConfig();
  Relaunch(60);
  EXPECT_EQ(Machine().dayData.dayLuckys, 9);
  EXPECT_EQ(Machine().data.taskId, 1);
  Relaunch(31 * kDay);  // The same day of the next month.
  EXPECT_EQ(Machine().dayData.dayLuckys, 0);
}

TEST_F(TwistedDataTest, TheLadderFollowsTheEcpmAndTheStepTheMargin) {
  struct Case {
    float ecpm, revenue, withdrawn, progress, prize;
  };
  // The last two cases differ only in what was withdrawn. With 5 paid out against 4 earned the
  // margin is negative, and the step falls from 18 to 5 and the prize from 1 to 0.3.
  for (const Case& test : {Case{0, 0, 0, 5, 0.3f}, Case{50, 1, 0, 8, 0.4f}, Case{51, 1, 0, 8, 0.4f},
                           Case{200, 4, 0, 12, 0.5f}, Case{201, 4, 0, 18, 1}, Case{201, 4, 5, 5, 0.3f}}) {
    auto& figures = ConfigMgr::Instance();
    figures.ecpm = test.ecpm;
    figures.dayEcpm = test.revenue * 100;
    figures.dayVideos = 10;
    // Starts each case from zero progress, so that redPro afterwards is exactly one step.
    Machine().data = {.accumulativeWD = test.withdrawn};
    Machine().GetTwistedPro();
    Machine().UpdateTwistedRed();
    EXPECT_EQ(Machine().data.redPro, test.progress) << test.ecpm;
    EXPECT_EQ(Machine().data.redReward, test.prize) << test.ecpm;
  }
}

TEST_F(TwistedDataTest, AVideosProgressIsKept) {
  AdControl::Instance().ShowRwAd(Placement::Unowned("food_video"));
  Relaunch();
  EXPECT_GT(Machine().data.redPro, 0);
}

TEST_F(TwistedDataTest, EveryLadderAlwaysMatchesAndEveryPrizeHasItsKeys) {
  for (const auto& ladder : Tables().GetList<ScheduleConfig>()) {
    // The first bound lies so low that any realistic margin finds a step. The other two lists are
    // read in parallel with the bounds, so their lengths must agree.
    EXPECT_LT(ladder.profits.at(0), -10000);
    EXPECT_EQ(ladder.pro.size(), ladder.profits.size());
    EXPECT_EQ(ladder.showRed.size(), ladder.profits.size());
    Machine().dayData.dayWithdraw = TwistedData::dayWithDrawTimes - 1;
    for (const float prize : ladder.showRed) EXPECT_NE(Machine().GetWDKey(prize), "") << prize;
  }
}

TEST_F(TwistedDataTest, FragmentsGrowScarce) {
  // The two amounts lie on either side of the threshold: 89 held still bring two fragments, 90
  // only one.
  Machine().AddIPhone12(89);
  Machine().AddIPad(90);
  EXPECT_EQ(Machine().GetIPhoneDebris(), 2);
  EXPECT_EQ(Machine().GetIPadDebris(), 1);
}

TEST_F(TwistedDataTest, AHistoryIsCountedOnceHoweverOftenItComes) {
  Machine();
  for (int round = 0; round < 2; ++round) {
    WeChatContral::Instance().OnClear();
    for (int i = 0; i < 2; ++i) WeChatContral::Instance().OnAddWithdraw("key", "noon", 0.5f, 1);
  }
  EXPECT_EQ(Machine().data.records.size(), 1u);
  EXPECT_EQ(Machine().data.accumulativeWD, 0.5f);
}

TEST_F(TwistedDataTest, ThePrizeDependsOnProgressEcpmAndWhatIsHeld) {
  struct Case {
    float progress, ecpm;
    int paidToday;
    double cashShare;
  };
  // Full progress always pays cash until three payouts are made that day. Short of it, cash needs
  // both an eCPM of 100 and more than 50 progress: 99.9 or exactly 50 gives none, while 80 with
  // 100 gives 0.81.
  for (const Case& test : {Case{100, 0, 2, 1}, Case{100, 100, 3, 0}, Case{80, 99.9f, 0, 0},
                           Case{50, 100, 0, 0}, Case{80, 100, 0, 0.81}}) {
    Machine().data.redPro = test.progress;
    Machine().dayData.dayWithdraw = test.paidToday;
    ConfigMgr::Instance().ecpm = test.ecpm;
    EXPECT_NEAR(ShareOf(CapsulePrize::Cash), test.cashShare, 0.03) << test.progress << " " << test.ecpm;
  }
  // The new data also puts progress back to 0, which rules out cash. At 96 held the phone
  // fragments stop, while at 95 the tablet ones still come.
  Machine().data = {.debrisIPhone = 96, .debrisIPad = 95};
  EXPECT_EQ(ShareOf(CapsulePrize::PhoneFragments), 0);
  EXPECT_NEAR(ShareOf(CapsulePrize::TabletFragments), 0.33, 0.03);
}

TEST_F(TwistedDataTest, SeatedCustomersFillARisingTarget) {
  for (const int target : {10, 15, 20, 20}) {
    // Seats more customers than any target needs, so the count read after the relaunch shows where
    // filling stops. The draw below then raises the target, up to 20.
    for (int i = 0; i < 25; ++i) OrderSystem::Instance().AddCusFill(1);
    Relaunch();
    EXPECT_EQ(OrderSystem::Instance().mdata.nowCustomer, target);
    OrderSystem::Instance().AddTwisteNums(1);
  }
}

}  // namespace
}  // namespace simmer
