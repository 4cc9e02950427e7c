#include "rewards/AccountFixture.h"
#include "rewards/ScreenTexts.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/withdrawal/HostExchanges.h"
#include "rewards/withdrawal/WithdrawSucceedUI.h"

namespace simmer {
namespace {

constexpr int kCoins = 8000;
constexpr int kVouchers = 2;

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
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(kCoins);
    if (source == Source::TimedChance) LuckyDraw::StartChance(0.3f, "lucky_03");
  }

  void ExpectBooks() {
    const bool booked = exchange.IsBooked();
    const auto took = [&](Source from) { return booked && source == from ? 1 : 0; };
    const PigData& bank = PiggyBankData::Instance().pigData;
    EXPECT_EQ(Balances().voucher, kVouchers - took(Source::VoucherTier));
    EXPECT_EQ(Balances().redIcon, kCoins - 3000 * took(Source::TimedChance));
    EXPECT_EQ(bank.deposit, kCoins - 3000 * took(Source::PiggyBank));
    EXPECT_EQ(Today().todayWithdrawRmb, booked ? 0.3f : 0);
    EXPECT_EQ(LuckyDraw::IsChanceRunning(), source == Source::TimedChance && !booked);

    const auto& records = source == Source::PiggyBank ? bank.records : Balances().records;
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
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(CallsOf("showRwAd"), source == Source::VoucherTier);
  // The voucher tier's video follows its request.
  if (source == Source::VoucherTier) {
    EXPECT_THAT(FirstCallOf("wxLogin"), testing::AllOf(testing::Ge(0), testing::Lt(FirstCallOf("showRwAd"))));
  }
  // The answer belongs to the amount that was sent, not to the one chosen since.
  Tap(piggy ? "PiggyBankUI/toggle1" : "WithdrawUI/Voucher3");

  exchange.PlayOn(game);
  EXPECT_EQ(Toasts(), piggy && exchange.IsAccepted() ? "" : exchange.toast);
  EXPECT_EQ(IsShowing<WithdrawSucceedUI>(), exchange.IsAccepted());
  EXPECT_TRUE(button.IsInteractable());
  EXPECT_EQ(CallsOf("wxTixian"), exchange.IsSent());

  Relaunch();
  ExpectBooks();
}

/// The host's answers name no request: the answer to a withdrawal that gave up is not another one's.
class LateAnswerTest : public AccountFixture {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
    Account().UpdateVoucher(kVouchers);
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(kCoins);
    // A voucher withdrawal whose answer comes too late.
    Run("open WithdrawUI\nwait 0.5");
    Tap("WithdrawUI/btnWD");
    Run("answer WeChat_AndroidHelps " + kLogin + "\nwait 0.1");
    EXPECT_EQ(CallsOf("wxTixian"), 1);
    Run("wait " + std::to_string(Exchange::kPatienceSeconds + 1));
    Tap("WithdrawUI/btnClose");
    Run("open PiggyBankUI\nwait 0.5");
    Tap("PiggyBankUI/btnWD");
  }

  static int Deposit() { return PiggyBankData::Instance().pigData.deposit; }
};

TEST_F(LateAnswerTest, ALateAnswerBooksNoWithdrawal) {
  Run("wait 15");
  EXPECT_EQ(CallsOf("wxTixian"), 1) << "the piggy bank waits for the voucher's answer";
  Run("answer WeChat_AndroidHelps " + kPaid + "\nwait 0.1");
  EXPECT_EQ(CallsOf("wxTixian"), 2);
  EXPECT_EQ(Deposit(), kCoins) << "the voucher's answer booked the piggy bank";

  Run("answer WeChat_AndroidHelps OnFaildCallback 214\nwait 0.1");
  EXPECT_EQ(Toasts(), "提现过于频繁，请稍后再试！");
  Relaunch();
  EXPECT_EQ(Deposit(), kCoins);
  EXPECT_EQ(Balances().voucher, kVouchers);
  EXPECT_TRUE(Balances().records.empty());
  EXPECT_TRUE(PiggyBankData::Instance().pigData.records.empty());
}

TEST_F(LateAnswerTest, WithoutTheAnswerTheNextWithdrawalGivesUpUnsent) {
  Run("wait " + std::to_string(Exchange::kPatienceSeconds + 1));
  EXPECT_EQ(CallsOf("wxTixian"), 1);
  EXPECT_TRUE(Scenes().At("PiggyBankUI/btnWD").Get<Button>().IsInteractable());
  EXPECT_EQ(Deposit(), kCoins);
}

void PrintTo(Source source, std::ostream* out) {
  constexpr const char* kSources[] = {"VoucherTier", "TimedChance", "PiggyBank"};
  *out << kSources[static_cast<int>(source)];
}

std::string CaseName(const testing::TestParamInfo<WithdrawAnswerTest::ParamType>& test) {
  return testing::PrintToString(std::get<0>(test.param)) + std::get<1>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(, WithdrawAnswerTest,
                         testing::Combine(testing::Values(Source::VoucherTier, Source::TimedChance,
                                                          Source::PiggyBank),
                                          testing::ValuesIn(kExchanges)),
                         CaseName);

}  // namespace
}  // namespace simmer
