/*
 * Fills the piggy bank directly and withdraws through its panel, with the visible withdraw button
 * as the sign that a payout is due. Launches at shifted times supply the day changes.
 */
#include "rewards/AccountFixture.h"
#include "rewards/piggy_bank/PiggyBankData.h"

namespace simmer {
namespace {

class PiggyBankDataTest : public AccountFixture {
 protected:
  void SetUp() override { LaunchStage(); }
  static PiggyBankData& Bank() { return PiggyBankData::Instance(); }
  bool OpensReady() { return Run("open PiggyBankUI\nwait 0.4\nvisible PiggyBankUI/btnWD") == "true"; }
};

TEST_F(PiggyBankDataTest, PaysOnceADayFromTheSecondDayUntilItIsEmpty) {
  Bank().UpdatePiggyBank(6 * CoinsOf(0.5f));
  EXPECT_FALSE(OpensReady());
  for (int day = 2; day <= 8; ++day) {
    Relaunch(kDay);
    ASSERT_TRUE(OpensReady());
    Tap("PiggyBankUI/toggle1");
    Tap("PiggyBankUI/btnWD");
    Relaunch(60);
    // Days 2 to 7 empty the six half-yuan portions. On day 8 nothing is left to pay, so the tap
    // records nothing and the button stays.
    EXPECT_EQ(OpensReady(), day == 8);
  }
  EXPECT_EQ(Bank().pigData.deposit, 0);
  EXPECT_EQ(Bank().pigData.records.size(), 6u);
}

TEST_F(PiggyBankDataTest, AWithdrawalAfterMidnightUsesUpTheNewDay) {
  // Stops five seconds short of midnight, which the six-second wait below crosses.
  Relaunch(14 * 60 * 60 - 5);
  Bank().UpdatePiggyBank(12395);
  EXPECT_FALSE(OpensReady());
  // 12395 coins are cut to 1.23, not rounded to 1.24.
  EXPECT_THAT(Run("text PiggyBankUI/txtCash"), testing::HasSubstr("1.23元"));
  Run("tap PiggyBankUI/btnClose\nwait 6");
  ASSERT_TRUE(OpensReady());
  EXPECT_EQ(Run("visible PiggyBankUI/toggle03/Image"), "true");
  Tap("PiggyBankUI/btnWD");
  EXPECT_FALSE(OpensReady());
}

}  // namespace
}  // namespace simmer
