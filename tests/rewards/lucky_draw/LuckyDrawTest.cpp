/*
 * Plays the lucky wheel on the withdrawal screen and follows vouchers, red coins, the day's draw
 * counts and the prize currently held. A first prize opens AcquireLuckyUI, and a draw made while
 * one is held opens ReplaceUI, where the player swaps or declines. A held prize is a timed chance
 * to withdraw; once it lapses, MissWithdrawUI pays a consolation.
 */
#include "config/GameTableExtension.h"
#include "restaurant/GameDate.h"
#include "rewards/AccountFixture.h"
#include "rewards/lucky_draw/AcquireLuckyUI.h"
#include "rewards/lucky_draw/LotteryAni.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/lucky_draw/MissWithdrawUI.h"
#include "rewards/lucky_draw/ReplaceUI.h"
#include "rewards/withdrawal/WithdrawUI.h"

namespace simmer {
namespace {

using testing::HasSubstr;

class LuckyDrawTest : public AccountFixture {
 protected:
  void SetUp() override {
    LaunchStage();
    Account().UpdateVoucher(10);
    Account().UpdateRedIcon(CoinsOf(2));
  }
  static WithdrawUI& Screen() { return *UIManager::Instance().GetBase<WithdrawUI>(); }
  void Open() { Run("open WithdrawUI\nwait 0.4"); }
  // The waits let earlier popups finish closing and the wheel finish turning before the next tap.
  void Draw() { Run("wait 0.6\ntap WithdrawUI/btnLucky\nwait 7"); }
};

TEST_F(LuckyDrawTest, APoolRunsToItsGuaranteeAndThenCloses) {
  Open();
  EXPECT_THAT(Run("text WithdrawUI/texSafety"), HasSubstr(" 3次 "));
  Draw();
  Tap("AcquireLuckyUI/btnGo");
  // The first draw had nothing to replace; these three do, and each swap must leave the wheel lit
  // on the prize now held.
  for (int draw = 2; draw <= 4; ++draw) {
    Draw();
    Tap("ReplaceUI/btnSure");
    Tap("AcquireLuckyUI/btnGo");
    const auto lit = LotteryExtension::LotteryAni::Instance().mLunboingTrans.Get();
    EXPECT_EQ(lit->Get<LuckyItem>().txtReward->GetText(), fmt::format("{}元", Balances().currLuckyRmb));
  }
  Draw();
  EXPECT_THAT(Run("text WithdrawUI/texSafety"), HasSubstr("今日已无抽奖次数"));
  // Four draws cost one voucher each, 10 - 4 = 6; the fifth attempt found the pool closed and cost
  // nothing.
  EXPECT_EQ(Balances().voucher, 6);

  Tap("WithdrawUI/btnWD");
  EXPECT_EQ(Balances().redIcon, CoinsOf(1));
  EXPECT_FALSE(LuckyDraw::IsChanceRunning());
}

TEST_F(LuckyDrawTest, OverEightDaysAPoolGivesItsDrawsOnceADay) {
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    // UpdateVoucher adds to the balance, so adding the difference brings it to 20 whatever was
    // left.
    Account().UpdateVoucher(20 - Balances().voucher);
    // Each sitting tries two draws, of the three that the pool has.
    for (const int drawn : {2, 3}) {
      Open();
      Tap("WithdrawUI/toggleGears2");
      for (int tries = 0; tries < 2; ++tries) {
        Draw();
        if (IsShowing<ReplaceUI>()) Tap("ReplaceUI/btnNo");
        if (IsShowing<AcquireLuckyUI>()) Tap("AcquireLuckyUI/btnGo");
      }
      Relaunch(60);
      ASSERT_THAT(Today().todayLuckys, testing::ElementsAre(0, drawn, 0));
    }
    // Three draws at two vouchers each: 20 - 6 = 14.
    EXPECT_EQ(Balances().voucher, 14);

    Relaunch(kDay);
    Open();
    Run("until MissWithdrawUI\nwait 0.4");
    Tap("MissWithdrawUI/btnClose");
  }
}

TEST_F(LuckyDrawTest, ADeclinedPrizeCostsItsVouchersOnce) {
  // Starts with a prize of 2 already held, so the draw ends in ReplaceUI.
  LuckyDraw::StartChance(2, "lucky_20");
  Open();
  Tap("WithdrawUI/toggleGears2");
  Tap("WithdrawUI/btnLucky");
  for (const auto& button : {Screen().btnWD, Screen().btnClose, Screen().wheel->btnLucky}) {
    EXPECT_FALSE(button->IsInteractable());
  }
  Run("until ReplaceUI\nwait 0.4");
  Tap("ReplaceUI/btnNo");
  Relaunch();
  // The two vouchers stay spent and the draw stays counted after "no" and a relaunch, while the
  // held prize is still 2.
  EXPECT_EQ(Balances().voucher, 8);
  EXPECT_THAT(Today().todayLuckys, testing::ElementsAre(0, 1, 0));
  EXPECT_EQ(Balances().currLuckyRmb, 2);
}

TEST_F(LuckyDrawTest, AMissedChanceIsConsoledOnce) {
  LuckyDraw::StartChance(0.3f, "lucky_03");
  // Leaves 66 seconds of the chance; opening the screen uses part of one, hence 01:05.
  Relaunch(RedWithdrawData::luckyWDTime - 66);
  Open();
  EXPECT_THAT(Run("text WithdrawUI/txtTime"), HasSubstr("01:05"));
  Run("wait 66");
  EXPECT_EQ(Screen().currType, WithdrawType::RedIcon);

  // Repeated refreshes, here and while the popup is showing, must not queue or pay a second
  // consolation.
  for (int refresh = 0; refresh < 3; ++refresh) {
    Screen().UpdateUI();
    Run("wait 0.4");
  }
  Run("until MissWithdrawUI\nwait 0.4");
  const std::string shown = Run("text MissWithdrawUI/txtComfort");
  Screen().UpdateUI();
  Tap("MissWithdrawUI/btnClose");
  Run("wait 1");
  EXPECT_FALSE(IsShowing<MissWithdrawUI>());
  EXPECT_THAT(shown, HasSubstr(fmt::format("+{}", Balances().redIcon - CoinsOf(2))));
  EXPECT_EQ(GameDate::Instance().HbCoin.Get(), Balances().redIcon);
}

TEST_F(LuckyDrawTest, QuotaPrizesFollowTheBalance) {
  const auto& band = Tables().GetList<LuckySection>()[1];
  Balances().redIcon = band.redIcon;
  // With the balance at the second band's redIcon, both prize types are read from that band.
  EXPECT_EQ(LuckyDraw::PrizeOf({.rewardType = LuckyConfig::kNearQuota}), band.nearQuota);
  EXPECT_EQ(LuckyDraw::PrizeOf({.rewardType = 3}), band.bigQuota);
}

}  // namespace
}  // namespace simmer
