/*
 * Plays withdrawals of 0.3 yuan against a host that answers when the test tells it to, and checks
 * the screens, the calls sent out and the saved books. The first fixture crosses every source of
 * money with every exchange, one withdrawal at a time. The second starts with a voucher withdrawal
 * already sent and then asks for one from the piggy bank, to see which request an answer is booked
 * to. Books are read after a restart where they must have been saved.
 */
#include "rewards/AccountFixture.h"
#include "rewards/ScreenTexts.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/withdrawal/HostExchanges.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"

namespace simmer {
namespace {

// 0.3 yuan costs 3000 coins, so one withdrawal leaves 5000, and a second booking by mistake would
// show as 2000 instead of failing for lack of coins. Two vouchers serve the same end.
constexpr int kCoins = 8000;
constexpr int kVouchers = 2;

// PrintTo uses these values as indexes into its names, so both must keep the same order.
enum class Source { VoucherTier, TimedChance, PiggyBank };

/// Every answer of the host, to a withdrawal of 0.3 yuan from every screen of the account.
class WithdrawAnswerTest : public AccountFixture,
                           public testing::WithParamInterface<std::tuple<Source, Exchange>> {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
    Account().UpdateRedIcon(kCoins);
    Account().UpdateVoucher(kVouchers);
    // Clears the time of the last withdrawal, so that an earlier one cannot stand in the way of
    // this one.
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(kCoins);
    // The voucher tier and the timed chance share WithdrawUI. A running chance is what makes its
    // button draw on coins instead of a voucher.
    if (source == Source::TimedChance) LuckyDraw::StartChance(0.3f, "lucky_03");
  }

  void ExpectBooks() {
    const bool booked = exchange.IsBooked();
    // Gives 1 for the source that was withdrawn from, if the answer books it, and 0 for the
    // others. Every balance is checked each time, so charging the wrong source fails too.
    const auto took = [&](Source from) { return booked && source == from ? 1 : 0; };
    const PigData& bank = PiggyBankData::Instance().pigData;
    EXPECT_EQ(Balances().voucher, kVouchers - took(Source::VoucherTier));
    EXPECT_EQ(Balances().redIcon, kCoins - 3000 * took(Source::TimedChance));
    EXPECT_EQ(bank.deposit, kCoins - 3000 * took(Source::PiggyBank));
    EXPECT_EQ(Today().todayWithdrawRmb, booked ? 0.3f : 0);
    // A chance is used up by a booked withdrawal only; after a failure it must still run, so that
    // the player can try again.
    EXPECT_EQ(LuckyDraw::IsChanceRunning(), source == Source::TimedChance && !booked);

    const auto& records = source == Source::PiggyBank ? bank.records : Balances().records;
    // An assertion rather than an expectation, because the lines below read the first record and
    // must not run on an empty list.
    ASSERT_EQ(records.size(), booked ? 1u : 0u);
    if (!booked) return;
    EXPECT_EQ(records[0].rmb, 0.3f);
    EXPECT_EQ(records[0].state, exchange.RecordState());
  }

  const Source source = std::get<0>(GetParam());
  const Exchange exchange = std::get<1>(GetParam());
};

TEST_P(WithdrawAnswerTest, LeavesBalancesAndRecordsRight) {
  const bool piggy = source == Source::PiggyBank;
  const std::string panel = piggy ? "PiggyBankUI" : "WithdrawUI";
  Run("open " + panel + "\nwait 0.5");
  Tap(panel + "/btnWD");
  const Button& button = Scenes().At(panel + "/btnWD").Get<Button>();
  // The button is locked while the answer is awaited, so a second tap cannot send a second
  // request.
  EXPECT_FALSE(button.IsInteractable());
  // The answer belongs to the amount that was sent, not to the one chosen since.
  Tap(piggy ? "PiggyBankUI/toggle1" : "WithdrawUI/Voucher3");

  exchange.PlayOn(game);
  // The voucher tier's video follows its request, once that has gone out.
  EXPECT_EQ(CallsOf("showRwAd"), source == Source::VoucherTier && exchange.IsSent());
  // The order of the calls is compared as well: a video shown ahead of the request would fail
  // here.
  if (source == Source::VoucherTier && exchange.IsSent())
    EXPECT_THAT(FirstCallOf("wxTixian"),
                testing::AllOf(testing::Ge(0), testing::Lt(FirstCallOf("showRwAd"))));
  // The piggy bank reports an accepted withdrawal through the success panel alone, without a
  // toast.
  EXPECT_EQ(Toasts(), piggy && exchange.IsAccepted() ? "" : exchange.toast);
  EXPECT_EQ(IsShowing<WithdrawSucceedUI>(), exchange.IsAccepted());
  EXPECT_TRUE(button.IsInteractable());
  // The flag counts as 1 or 0: exactly one request after a login, even when the answer comes
  // twice, and none after a failed one.
  EXPECT_EQ(CallsOf("wxTixian"), exchange.IsSent());

  // Restarting first means that the books are checked as they were saved, not as they stood in
  // memory.
  Relaunch();
  ExpectBooks();
}

/// The host's answers name no request: each is booked to the request it came for, or to none, whether it is
/// lost, late or repeated.
class LineTest : public AccountFixture {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
    Account().UpdateVoucher(kVouchers);
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(kCoins);
    Run("open WithdrawUI\nwait 0.5");
    Tap("WithdrawUI/btnWD");
    // The short wait is enough for the login to be followed by the withdrawal request, and it
    // keeps sentAt close to the moment it went out.
    Answer(kLogin, 0.05);
    sentAt = GameTime();
    EXPECT_EQ(CallsOf("wxTixian"), 1);
  }

  void Answer(const std::string& answer, double after = 1) {
    Run(fmt::format("answer WeChat_AndroidHelps {}\nwait {}", answer, after));
  }
  /// The piggy bank's withdrawal, asked for while the voucher's is under way.
  void WithdrawFromThePiggyBank() {
    Tap("WithdrawUI/btnClose");
    Run("open PiggyBankUI\nwait 0.5");
    Tap("PiggyBankUI/btnWD");
  }
  static int Deposit() { return PiggyBankData::Instance().pigData.deposit; }

  double sentAt = 0;
};

// A withdrawal tapped while the line is busy is refused at once, in one toast; nothing of it goes out later,
// wherever the player is, and a tap once the line is free sends it.
TEST_F(LineTest, ABusyLineRefusesAWithdrawalInOneToast) {
  // After this wait the screen has given up and its button is free, but the line stays taken until
  // kTurnSeconds have passed since the request.
  Run(fmt::format("wait {}", WeChat_AndroidHelps::kAnswerSeconds));
  EXPECT_EQ(Toasts(), "微信没有回复，提现未完成，请稍后再试");
  EXPECT_TRUE(Scenes().At("WithdrawUI/btnWD").Get<Button>().IsInteractable());

  WithdrawFromThePiggyBank();
  // Cutting off the fraction and adding one rounds the rest up: with 12.4 seconds left the toast
  // says 13.
  const int seconds = static_cast<int>(sentAt + WeChat_AndroidHelps::kTurnSeconds - GameTime()) + 1;
  EXPECT_EQ(Toasts(), fmt::format("微信尚未回复上一个请求，{}秒内可再次提现", seconds));
  EXPECT_TRUE(Scenes().At("PiggyBankUI/btnWD").Get<Button>().IsInteractable());
  Run("wait 3");
  EXPECT_EQ(Toasts(), "") << "the player is told once";
  Tap("PiggyBankUI/btnClose");
  // Waits well past the moment the line comes free, when a request that had been queued instead of
  // refused would go out.
  Run(fmt::format("wait {}", seconds + 10));
  EXPECT_EQ(Toasts(), "");
  EXPECT_EQ(CallsOf("wxTixian"), 1) << "nothing goes out that the player did not tap for";
  EXPECT_EQ(CallsOf("showRwAd"), 1);

  Run("open PiggyBankUI\nwait 0.5");
  Tap("PiggyBankUI/btnWD");
  EXPECT_EQ(CallsOf("wxTixian"), 2);
  Answer(kPaid);
  EXPECT_EQ(Deposit(), kCoins - 3000);
  Relaunch();
  // The voucher's request was never answered, so both vouchers remain, and the one payment belongs
  // to the piggy bank.
  EXPECT_EQ(Balances().voucher, kVouchers);
  EXPECT_EQ(PiggyBankData::Instance().pigData.records.size(), 1u);
}

TEST_F(LineTest, ARepeatedAnswerPaysNoLaterWithdrawal) {
  Answer(kPaid, 0.1);
  // The repeat arrives while no request is open. It must not be kept and used for the piggy bank's
  // withdrawal that follows.
  Answer(kPaid, 1);
  Tap("WithdrawSucceedUI/btnClose1");
  WithdrawFromThePiggyBank();
  EXPECT_EQ(CallsOf("wxTixian"), 2);
  Answer(kPaid, 0.1);
  EXPECT_EQ(Deposit(), kCoins - 3000);
  // After the piggy bank is paid, neither a repeated success nor a late refusal may change its
  // deposit of 5000.
  Answer(kPaid, 0.1);
  Answer("OnFaildCallback 214:x", 1);
  EXPECT_EQ(Deposit(), kCoins - 3000) << "the piggy bank's repeated answer booked it again";
  Relaunch();
  EXPECT_EQ(Balances().voucher, kVouchers - 1);
  EXPECT_EQ(PiggyBankData::Instance().pigData.records.size(), 1u);
}

// The test library finds this overload by the argument's namespace, and CaseName relies on it for
// readable names.
void PrintTo(Source source, std::ostream* out) {
  constexpr const char* kSources[] = {"VoucherTier", "TimedChance", "PiggyBank"};
  *out << kSources[static_cast<int>(source)];
}

// Joins both parts without a separator, as in PiggyBankPaid, since test names must be unique and
// may not contain spaces or punctuation.
std::string CaseName(const testing::TestParamInfo<WithdrawAnswerTest::ParamType>& test) {
  return testing::PrintToString(std::get<0>(test.param)) + std::get<1>(test.param).name;
}

// Three sources times nine exchanges make 27 cases; an exchange added to the list is tested on
// every source without a change here.
INSTANTIATE_TEST_SUITE_P(, WithdrawAnswerTest,
                         testing::Combine(testing::Values(Source::VoucherTier, Source::TimedChance,
                                                          Source::PiggyBank),
                                          testing::ValuesIn(kExchanges)),
                         CaseName);

}  // namespace
}  // namespace simmer
