/*
 * Checks how the account works out rewards and what it keeps from one launch to the next. A test
 * sets the balances and today's counts, directly or through the account's own methods, relaunches
 * with a number of seconds passed, and reads the state back. Vouchers outlive the day, while the
 * day's counts are cleared by a launch on a later date. The last test plays the WeChat bridge and
 * delivers a history that has to replace what was booked locally.
 */
#include "bridge/clock/GameClock.h"
#include "bridge/wechat/WeChatContral.h"
#include "rewards/AccountFixture.h"
#include "rewards/economy/ConfigMgr.h"

namespace simmer {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

class RedWithdrawDataTest : public AccountFixture {
  void SetUp() override { LaunchBare(); }
};

TEST_F(RedWithdrawDataTest, AnEnvelopePaysFromTheNextBandAndAConsolationFromTheReachedOne) {
  const auto& bands = Tables().GetList<RedSection>();
  // At balance 0 both rewards come from the first band. One below bands[1].Section the envelope
  // already pays from bands[1], the consolation still from bands[0]; reaching the section moves
  // both up by one. The last band has no next one, so it serves for both.
  const struct {
    int balance;
    RedSection envelope, consolation;
  } cases[] = {{0, bands[0], bands[0]},
               {bands[1].Section - 1, bands[1], bands[0]},
               {bands[1].Section, bands[2], bands[1]},
               {bands.back().Section, bands.back(), bands.back()}};
  for (const auto& [balance, envelope, consolation] : cases) {
    Balances().redIcon = balance;
    EXPECT_THAT(Account().GetRedIcon(), AllOf(Ge(envelope.Min), Lt(envelope.Max))) << balance;
    EXPECT_THAT(Account().GetMissIcon(), AllOf(Ge(consolation.MinComfort), Lt(consolation.MaxComfort)))
        << balance;
  }
}

TEST_F(RedWithdrawDataTest, CompletingAVoucherAddsABonusAndKeepsTheRest) {
  Balances().voucherPro = 0.95f;
  const float gain = Account().GetVoucherPro();
  EXPECT_THAT(Account().extraValue, testing::AnyOf(0.09f, 0.10f, 0.11f));
  // With a gain of 0.15, say, 0.95 grows to 1.10: one voucher is credited and 0.10 stays as
  // progress, which is the gain less 0.05.
  Account().UpdateVoucherPro(gain);
  Relaunch();
  EXPECT_EQ(Balances().voucher, 1);
  EXPECT_EQ(Today().todayVucher, 1);
  EXPECT_NEAR(Balances().voucherPro, gain - 0.05f, 1e-5);
}

TEST_F(RedWithdrawDataTest, SpendingMoreVouchersThanTodayBroughtIsRemembered) {
  // A negative count has to be stored as it is: -4 and one voucher make -3, where a count held at
  // zero would give 1.
  Today().todayVucher = -4;
  Account().UpdateVoucher(1);
  Relaunch();
  EXPECT_EQ(Today().todayVucher, -3);
}

TEST_F(RedWithdrawDataTest, TheDayRollsOverOnlyAtALaunch) {
  Account().UpdateVoucher(2);
  Account().UpdateLuckys(1);
  Account().OnVoucherWD("key", 0.3f, RecordsData::kPaid);
  Relaunch(60);
  EXPECT_THAT(Today().todayWDs, testing::ElementsAre(0.3f));
  // A game left running over midnight keeps the day that it was started on.
  const DateTime now = GameClock::NowTime();
  // Starts three seconds before midnight, so that the five seconds waited below carry the running
  // game into the next date.
  Relaunch((now.Date().AddDays(1) - now).TotalSeconds() - 3);
  Account();  // As the restaurant's start does.
  Run("wait 5");
  ASSERT_NE(GameClock::NowTime().Day(), now.Day());
  EXPECT_THAT(Today().todayWDs, testing::ElementsAre(0.3f));
  Relaunch();
  EXPECT_TRUE(Today().todayWDs.empty());
  EXPECT_EQ(Today().todayWithdrawRmb, 0);
  EXPECT_EQ(Today().todayVucher, 0);
  EXPECT_THAT(Today().todayLuckys, testing::ElementsAre(0, 0, 0));
  EXPECT_EQ(Balances().voucher, 2);
}

TEST_F(RedWithdrawDataTest, TheStreakSurvivesOneNightButNotAMonthAndADay) {
  for (int video = 0; video < RedWithdrawData::daySiginVideo; ++video) Account().OnVideoSigin();
  Relaunch(kDay);
  EXPECT_EQ(Balances().withdrawSiginTimes, 1);
  // After a month of 30 days this gap lands on the next day number, which a comparison of day
  // numbers alone would take for a single night.
  Relaunch(31 * kDay);
  EXPECT_EQ(Balances().withdrawSiginTimes, 0);
}

TEST_F(RedWithdrawDataTest, TheServersHistoryReplacesRecordsAndTotals) {
  Account().OnWithdraw("local", 0.5f, RecordsData::kPaid);
  auto& wechat = WeChatContral::Instance();
  wechat.OnClear();
  // The same entry comes twice and must count once: the total is 0.3, neither 0.6 nor 0.8 with the
  // local withdrawal.
  for (int twice = 0; twice < 2; ++twice)
    wechat.OnAddWithdraw("server", "yesterday", 0.3f, RecordsData::kPaid);
  EXPECT_EQ(Balances().records.size(), 1u);
  EXPECT_EQ(Balances().withdrawTimes, 1);
  EXPECT_EQ(Balances().withdrawRmb, 0.3f);
}

}  // namespace
}  // namespace simmer
