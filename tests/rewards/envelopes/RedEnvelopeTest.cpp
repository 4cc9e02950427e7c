/*
 * Drives the red envelope popup from offer to payout with taps and scripted ad answers, then
 * compares balances and calls to the host. The first envelope pays without a video. With
 * scriptedHost set, a later one stays unpaid until the test plays AdCompleteCallback. Relaunching
 * between openings shows that the spent free envelope is remembered across sessions.
 */
#include "rewards/AccountFixture.h"
#include "rewards/capsule/TwistedData.h"
#include "rewards/envelopes/OpenRedPopup3.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/envelopes/RedTwoPopup.h"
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
  // The tap has asked for a video but paid nothing yet; the balance moves once the answer 1
  // arrives.
  EXPECT_EQ(Balances().redIcon, first);
  Run("answer AndroidHelper AdCompleteCallback 1\nuntil RedTwoPopup");
  EXPECT_GT(Balances().redIcon, first);
  EXPECT_EQ(CallsOf("GetDynamicInfo"), 1);
}

TEST_F(RedEnvelopeTest, AVideoAnsweredAgainPaysAndAdvancesNothingMore) {
  game.options.scriptedHost = true;
  LaunchStage();
  Open();
  Relaunch();
  Open();
  Run("answer AndroidHelper AdCompleteCallback 1\nuntil RedTwoPopup");
  const int paid = Balances().redIcon;
  const float progress = TwistedData::Instance().data.redPro;
  EXPECT_GT(progress, 0);

  // These two answers repeat one that was already paid for, so balance, progress and call count
  // must all stand still.
  Run("answer AndroidHelper AdCompleteCallback 1\nanswer AndroidHelper AdCompleteCallback 1\nwait 0.5");
  EXPECT_EQ(Balances().redIcon, paid);
  EXPECT_EQ(TwistedData::Instance().data.redPro, progress) << "the capsule draw's cash progress";
  EXPECT_EQ(CallsOf("GetDynamicInfo"), 1);
}

// A video's answer opens the envelope that asked for it, while that one is showing: not one that the player
// closed after a refusal or a silence, nor the one opened in its place.
TEST_F(RedEnvelopeTest, ALateAnswerOpensNoEnvelopeThatWasRefusedOrClosed) {
  game.options.scriptedHost = true;
  LaunchStage();
  // Spends the free envelope first, so that those opened in the loop have to ask for a video.
  Open();
  for (const std::string first_answer : {"0", "Error", "fail", ""}) {
    SCOPED_TRACE(first_answer);
    Relaunch();
    const int before = Balances().redIcon;
    Open();
    // An empty first_answer plays nothing, which leaves the popup waiting until the player closes
    // it.
    if (!first_answer.empty()) Run("answer AndroidHelper AdCompleteCallback " + first_answer);
    Run("wait 2\ntap OpenRedPopup3/btnClose\nwait 30");
    // The new envelope is offered but not tapped, so the answer that follows belongs to the closed
    // one. Its own tap further down asks for a video, and that answer does pay.
    RedEnvelope{.placement = "player_video"}.Offer();
    Run("wait 0.4\nanswer AndroidHelper AdCompleteCallback 1\nwait 0.5");
    EXPECT_EQ(Balances().redIcon, before);
    EXPECT_FALSE(IsShowing<RedTwoPopup>());
    EXPECT_TRUE(IsShowing<OpenRedPopup3>());

    Tap("OpenRedPopup3/btnOpen");
    Run("answer AndroidHelper AdCompleteCallback 1\nuntil RedTwoPopup");
    EXPECT_GT(Balances().redIcon, before);
  }
}

TEST_F(RedEnvelopeTest, DecliningTakesTwoSecondsAndPaysNothing) {
  LaunchStage();
  int declined = 0;
  // The popup is reused: the second opening says nothing of the first one's shortfall.
  for (const int balance : {0, CoinsOf(100)}) {
    Balances().redIcon = balance;
    RedEnvelope{.placement = "player_video", .onDecline = [&] { ++declined; }}.Offer();
    // The close button is still hidden after 1.8 seconds; the tap below comes 0.3 seconds later,
    // just past two.
    EXPECT_EQ(Run("wait 1.8\nvisible OpenRedPopup3/btnClose"), "false");
    EXPECT_THAT(Run("text OpenRedPopup3/txtNeed"),
                testing::HasSubstr(balance ? "红包币已攒满100元" : "还差100.00元可提现"));
    Run("wait 0.3\ntap OpenRedPopup3/btnClose\nwait 0.4");
    EXPECT_EQ(Balances().redIcon, balance);
  }
  EXPECT_EQ(declined, 2);
  // The open button was never tapped, so the free envelope is still there.
  EXPECT_TRUE(RedEnvelope::IsFree());
}

TEST_F(RedEnvelopeTest, EnvelopesFillAVoucherThatIsThenWithdrawn) {
  LaunchStage();
  const auto can_withdraw = [&] { return Run("visible RedTwoPopup/imgCan") == "true"; };
  Open();
  // One envelope is open before the loop and each pass opens another, so the voucher must be full
  // by the eighth.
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

  // The withdrawal emptied the voucher, and one more envelope does not refill it.
  Open();
  EXPECT_FALSE(can_withdraw());
}

}  // namespace
}  // namespace simmer
