#include "rewards/AccountFixture.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/piggy_bank/PiggyBankData.h"

namespace simmer {
namespace {

class RedEnvelopeTest : public AccountFixture {
 protected:
  void Open() {
    RedEnvelope{.placement = "player_video"}.Offer();
    Run("wait 0.4");
    Tap("OpenRedPopup3/btnOpen");
  }
};

TEST_F(RedEnvelopeTest, OnlyTheFirstEnvelopeEverIsFree) {
  game.options.scriptedHost = true;
  LaunchStage();
  Open();
  const int first = Balances().redIcon;
  EXPECT_GT(first, 0);
  EXPECT_GT(PiggyBankData::Instance().pigData.deposit, 0);
  EXPECT_EQ(CallsOf("showRwAd"), 0);

  Relaunch();
  Open();
  EXPECT_EQ(Balances().redIcon, first);
  Run("answer AndroidHelper AdCompleteCallback 1\nuntil RedTwoPopup");
  EXPECT_GT(Balances().redIcon, first);
  EXPECT_EQ(CallsOf("GetDynamicInfo"), 1);
}

TEST_F(RedEnvelopeTest, DecliningTakesTwoSecondsAndPaysNothing) {
  LaunchStage();
  bool declined = false;
  RedEnvelope{.placement = "player_video", .onDecline = [&] { declined = true; }}.Offer();
  EXPECT_EQ(Run("wait 1.8\nvisible OpenRedPopup3/btnClose"), "false");
  Run("wait 0.3\ntap OpenRedPopup3/btnClose");
  EXPECT_TRUE(declined);
  EXPECT_EQ(Balances().redIcon, 0);
  EXPECT_TRUE(RedEnvelope::IsFree());
}

TEST_F(RedEnvelopeTest, EnvelopesFillAVoucherThatIsThenWithdrawn) {
  LaunchStage();
  const auto can_withdraw = [&] { return Run("visible RedTwoPopup/imgCan") == "true"; };
  Open();
  for (int envelopes = 1; !can_withdraw(); ++envelopes) {
    ASSERT_LT(envelopes, 8);
    Tap("RedTwoPopup/btnClose2");
    Open();
  }
  Tap("RedTwoPopup/btnWD");
  Tap("WithdrawUI/btnWD");
  Tap("WithdrawSucceedUI/btnClose1");
  Tap("WithdrawUI/btnClose");
  Tap("RedTwoPopup/btnClose");
  EXPECT_EQ(Balances().voucher, 0);
  EXPECT_EQ(Balances().withdrawRmb, 0.3f);

  Open();
  EXPECT_FALSE(can_withdraw());
}

}  // namespace
}  // namespace simmer
