/*
 * Withdraws from the wallet against a scripted host, which answers nothing until the test plays a
 * reply. A tier may first ask for a video, then a login and the payment request go out, and the
 * reply is booked on the tier that was sent. One request at a time holds the line to the host, so
 * others wait behind it or are refused. The tests check balance, remaining uses, toasts and the
 * exact calls made.
 */
#include "WalletTest.h"
#include "bridge/PBGameDataMgr.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/net/WebBrowser.h"
#include "rewards/wallet/MyWallet.h"
#include "rewards/wallet/WalletWithdrawal.h"
#include "rewards/withdrawal/BadHost.h"
#include "rewards/withdrawal/HostExchanges.h"
#include "rewards/withdrawal/WithdrawRecordUI.h"
#include "ui/panels/UIManager.h"

namespace simmer {

namespace {

using namespace testing;

class MyWalletTest : public WalletTest {
 protected:
  MyWalletTest() { game.options.scriptedHost = true; }

  // Reading the calls also empties the log, so dropping the start-up's calls here leaves later
  // checks with just those the test causes.
  void Open(float balance, int playingLevel) {
    Begin(balance, playingLevel);
    ShowWallet();
    Run("calls");
  }

  // Gives the tier buttons names built from their IDs, so that scripts can address Tier1, Tier2
  // and so on. Needed again after a relaunch, which builds new nodes.
  void ShowWallet() {
    Run("open MyWallet\nwait 0.5");
    for (Node* button : Scenes().At("Tiers").Children()) {
      button->name = fmt::format("Tier{}", button->Get<MyWallet_item>().ID);
    }
  }

  static bool CanWithdraw() { return Scenes().At("TXBtn").Get<Button>().IsInteractable(); }
};

// The order matters: an accepted exchange is told apart first, so the second line covers those
// that are booked without being accepted.
std::string WalletToastFor(const Exchange& exchange) {
  if (exchange.IsAccepted()) return "提现成功";
  if (exchange.IsBooked()) return "该额度只能提现一次,您已经提现过了";
  return exchange.kind == Exchange::Kind::TooFrequent ? "提现过于频繁" : "提现失败";
}

class MyWalletAnswerTest : public MyWalletTest, public WithParamInterface<Exchange> {};

TEST_P(MyWalletAnswerTest, IsBookedOnTheTierThatWasSent) {
  const Exchange& exchange = GetParam();
  Open(10, 6);
  // Tier 2 is sent, then tier 1 is selected before the reply comes. Booking by selection would
  // charge the wrong tier.
  Run("tap Tier2/ClickBtn\ntap TXBtn\ntap Tier1/ClickBtn");
  EXPECT_FALSE(CanWithdraw());

  exchange.PlayOn(game);
  EXPECT_TRUE(CanWithdraw());
  EXPECT_EQ(Toasts(), WalletToastFor(exchange));
  EXPECT_EQ(Run("panels").find("WithdrawSucceedUI") != std::string::npos, exchange.IsAccepted());
  EXPECT_THAT(Run("calls"), Not(HasSubstr("tx_video")));

  Relaunch();
  // Reads the wallet back from the save, which shows that the booking was stored and not just
  // displayed.
  MywallMgr::Instance().Init();
  EXPECT_EQ(Balance(), exchange.IsAccepted() ? 8 : 10);
  // A booked exchange uses up one of tier 2's two withdrawals even when it was not accepted and
  // the balance stays at 10.
  EXPECT_EQ(Uses(2), exchange.IsBooked() ? 1 : 2);
  EXPECT_EQ(Uses(0.3f), 1);
}

INSTANTIATE_TEST_SUITE_P(, MyWalletAnswerTest, ValuesIn(kExchanges), ExchangeName);

// The host's yes to the question whether this withdrawal needs a video first.
const std::string kNeedsVideo = "answer AndroidHelper IntAdExtraParamsCallback 1\n";
const std::string kVideo = "answer AndroidHelper AdCompleteCallback ";

TEST_F(MyWalletTest, TheSmallestTierMayAskForAVideoAndNeverLeavesTheButtonDead) {
  Open(10, 6);
  // Three ways to be let down: the video fails, the video never ends, or the host never says
  // whether one is needed. None may reach the payment request, and all must give the button back.
  for (const std::string& letDown :
       {kNeedsVideo + kVideo + "0", kNeedsVideo + "wait 91", std::string("wait 11")}) {
    Run("tap TXBtn\n" + letDown + "\nwait 0.1");
    EXPECT_TRUE(CanWithdraw()) << letDown;
    EXPECT_THAT(Run("calls"), AllOf(HasSubstr(R"(["GetExtraParams","tx_video"])"), Not(HasSubstr("wx"))));
  }

  GameDate::Instance().Data().CompleteVideos = 2;
  Run("tap TXBtn\n" + kNeedsVideo + "wait 0.1\n" + kVideo + "1\nwait 0.1");
  Exchange{.answers = {kLogin, kPaid}}.PlayOn(game);
  EXPECT_THAT(Run("calls"), AllOf(HasSubstr(R"(["wxTixian","small_1"])"), HasSubstr("tx0.3_get"),
                                  HasSubstr(R"(["EventTo5",1],["EventTo5",3])")));
  // 10 - 0.3 = 9.7.
  EXPECT_FLOAT_EQ(Balance(), 9.7f);

  Run("wait 0.5\ntap WithdrawSucceedUI/btnClose1\nwait 0.5\ntap Tier1/ClickBtn");
  EXPECT_FALSE(MyWallet::BeClickBtn().Get()) << "a spent tier cannot be selected";
  EXPECT_EQ(Scenes().At("Tier1/Ban").Group().alpha, 1);
}

/// How the host answers the start-up's clearing of the server's coins, a request that the game makes by
/// itself.
struct Background {
  std::string name;
  /// Played once it has gone out.
  std::string host;
};

const std::string kCleared = "answer WeChat_AndroidHelps OnCompleteCallback cleared\n";
// The cases differ in how often and how late the clearing is answered. Some play a further reply
// of 1 when no withdrawal is open, which must not be taken for a payment.
const Background kBackgrounds[] = {
    {"Once", kCleared + "wait 0.6\nanswer WeChat_AndroidHelps OnCompleteCallback 1"},
    {"Twice",
     kCleared + "wait 0.1\n" + kCleared + "wait 0.6\nanswer WeChat_AndroidHelps OnCompleteCallback 1"},
    {"Late", "wait 100\n" + kCleared},
    {"Never", ""},
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Background& background, std::ostream* out) { *out << background.name; }

class MyWalletBackgroundTest : public MyWalletTest, public WithParamInterface<Background> {};

// A request that the game makes by itself while the tier's video plays waits until the withdrawal has gone
// out: the player who watched the video is not refused for it, and whatever the host makes of that request
// books nothing.
TEST_P(MyWalletBackgroundTest, WaitsBehindTheWithdrawalWhoseVideoPlays) {
  Open(10, 6);
  Run("tap TXBtn\n" + kNeedsVideo + "wait 0.1");
  // As a main screen that starts meanwhile asks.
  WeChatContral::Instance().Init();
  Run("wait 30");
  // The clearing is held back for as long as the video plays.
  EXPECT_THAT(Run("calls"), Not(HasSubstr("CleanHbCoin")));

  Run(kVideo + "1\nwait 0.1");
  EXPECT_EQ(Toasts(), "");
  Exchange{.answers = {kLogin, kPaid}}.PlayOn(game);
  EXPECT_EQ(Toasts(), "提现成功");
  EXPECT_FLOAT_EQ(Balance(), 9.7f);
  // Login and payment go out back to back, and the clearing follows them.
  EXPECT_THAT(Run("calls"), ContainsRegex(R"(\["wxLogin"\],\["wxTixian","small_1"\].*\["CleanHbCoin"\])"));

  // Waits out a whole turn, so that even a clearing that was never answered has given up the line.
  Run(GetParam().host + "\nwait " + std::to_string(WeChat_AndroidHelps::kTurnSeconds));
  EXPECT_FLOAT_EQ(Balance(), 9.7f);
  EXPECT_EQ(Uses(0.3f), 0);
  Run("tap WithdrawSucceedUI/btnClose1\nwait 0.5\ntap Tier2/ClickBtn\ntap TXBtn\nwait 0.1");
  EXPECT_THAT(Run("calls"), HasSubstr(R"(["wxTixian","daily_1"])"));
  // Tier 2 pays 2 from 9.7. No login is played this time; the payment reply alone completes it.
  Run("answer WeChat_AndroidHelps " + kPaid + "\nwait 0.6");
  EXPECT_FLOAT_EQ(Balance(), 7.7f);
}

INSTANTIATE_TEST_SUITE_P(, MyWalletBackgroundTest, ValuesIn(kBackgrounds),
                         [](const auto& test) { return test.param.name; });

// The records, tapped on the wallet while its video loads, are asked for once the withdrawal has gone out.
TEST_F(MyWalletTest, RecordsTappedDuringTheVideoWaitForTheWithdrawal) {
  Open(10, 6);
  // The records panel is opened and closed again while the video runs, so the request has to
  // outlive the panel.
  Run("tap TXBtn\n" + kNeedsVideo +
      "wait 0.5\ntap TXJLBtn\nwait 0.5\ntap WithdrawRecordUI/btnClose\nwait 20");
  EXPECT_THAT(Run("calls"), Not(HasSubstr("History")));
  Run(kVideo + "1\nwait 0.1");
  Exchange{.answers = {kLogin, kPaid}}.PlayOn(game);
  EXPECT_EQ(Toasts(), "提现成功");
  EXPECT_FLOAT_EQ(Balance(), 9.7f);
  EXPECT_THAT(Run("calls"), ContainsRegex(R"(\["wxTixian","small_1"\].*\["WeixinTixianHistory"\])"));
}

// Another withdrawal tapped while the tier waits for its video is refused in words, and a video that never
// ends frees the line within its bound, with one word to the player.
TEST_F(MyWalletTest, TheLineIsKeptForTheVideoAndNoLonger) {
  Open(10, 6);
  Run("tap TXBtn\n" + kNeedsVideo + "wait 0.1");
  std::vector<bool> reports;
  // Calls Attempt directly because the wallet's own button is disabled now. The refusal is
  // reported at once, before the first withdrawal has ended.
  WalletWithdrawal::Instance().Attempt(2, [&](bool success, float) { reports.push_back(success); });
  EXPECT_THAT(Toasts(), MatchesRegex("微信尚未回复上一个请求，[0-9]+秒内可再次提现"));
  EXPECT_THAT(reports, ElementsAre(false));
  WeChatContral::Instance().Init();
  EXPECT_THAT(Run("calls"), Not(HasSubstr("wx")));

  Run("wait 3");
  EXPECT_EQ(Toasts(), "");
  // About 89 seconds after the video began nothing has been said; by 91 the attempt has failed.
  // The bound lies between the two waits.
  Run("wait 86");
  EXPECT_EQ(Toasts(), "");
  Run("wait 1.5");
  EXPECT_EQ(Toasts(), "提现失败");
  EXPECT_TRUE(CanWithdraw());
  // The clearing that was waiting goes out once the line is free, and no payment was sent before
  // it.
  EXPECT_EQ(Run("calls"), R"([["CleanHbCoin"]])");
  Run(kVideo + "1\nwait 1");
  EXPECT_EQ(Run("calls"), "[]") << "a video that ends late sends nothing";
  // The abandoned attempt did not cost the tier its use.
  EXPECT_EQ(Uses(0.3f), 1);
}

/// Its tiers in turn, with and without a video first, and its records, against a bad host.
class MyWalletBadHostTest : public MyWalletTest, public WithParamInterface<int> {
 protected:
  // Seeded from the test parameter, so a failing run can be repeated with the same choices.
  BadHost bad{game, static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MyWalletBadHostTest, BooksNothingTheAnswersDoNotEntitle) {
  constexpr int kRounds = 16;
  // Past the wait for a video and for a withdrawal.
  constexpr float kLongestRound = 120;
  Random& random = bad.random;
  Begin(100, 6);
  ShowWallet();
  for (int round = 0; round < kRounds; ++round) {
    if (random.Range(0, 4) == 0) {
      Relaunch(kDay);
      // The relaunched game has no open requests, so the host must drop those it remembers from
      // the session before.
      bad.host.Forget();
      MywallMgr::Instance().Init();
      ShowWallet();
    }
    BadHost::HideAllBut("MyWallet");
    // 0 stands for the records button, other values for the tier with that number.
    const int tier = random.Range(0, 3);
    Run(tier ? fmt::format("tap Tier{}/ClickBtn\ntap TXBtn", tier) : "tap TXJLBtn");
    // A random time often ends the round before everything is answered, so the next tap can meet a
    // request that is still open.
    bad.Serve(random.Range(0.f, kLongestRound));
  }
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MyWalletBadHostTest, Range(1, 5));

TEST_F(MyWalletTest, UnmetConditionsAreExplainedAndSendNothing) {
  Open(50, 5);
  // Playing level 5 means that four of the five required levels are passed: 4 / 5 = 80%.
  EXPECT_EQ(TextOf("SchduleText"), "进度:80.00%");
  EXPECT_THAT(TextOf("ConditionDir"), HasSubstr("通过5关关卡"));
  Run("tap TXBtn\ntap Tier3/ClickBtn\ntap TXBtn");
  EXPECT_THAT(Toasts(), AllOf(HasSubstr("需要通关5关"), HasSubstr("余额不足")));
  // Tier 3 looks at the balance first: 50 of 100.
  EXPECT_EQ(TextOf("SchduleText"), "进度:50.00%");
  EXPECT_THAT(TextOf("ConditionDir"), HasSubstr("余额满足100元"));

  // The balance now reaches 100, so the explanation moves on to the next unmet condition, the
  // player's level.
  Wallet().AddReward(50);
  EXPECT_THAT(TextOf("ConditionDir"), HasSubstr("等级达到3级"));
  Run("tap TXBtn\nuntil MyWallet_conditionLv 1\nwait 0.5\ntap GoBtn");
  EXPECT_EQ(TextOf("MyWallet_conditionLv/Dir"), "达到3级即可提现,\n微信秒到账!");
  EXPECT_TRUE(CanWithdraw());
  EXPECT_EQ(Run("calls"), "[]");
}

TEST_F(MyWalletTest, ThePlayersIdFromTheHostShowsItsTags) {
  Begin(0, 1);
  PBGameDataMgr::Instance().GetData().AnonymousID = "<size=90>7</size>";
  Run("open MyWallet\nwait 0.5");
  Text& id = Scenes().At("MyWallet/ID").Get<Text>();
  EXPECT_EQ(id.GetText(), "ID:<size=90>7</size>");
  // The size must not change when the same text is set as plain text. Were the tags taken as
  // markup, the two sizes would differ.
  const Vec2 shown = id.PreferredSize();
  id.SetPlainText(id.GetText());
  EXPECT_EQ(id.PreferredSize(), shown);
}

TEST_F(MyWalletTest, ItLeadsToTheAgreementAndTheServicesRecords) {
  game.options.settings.webHost = "example.com/";
  Open(0, 1);
  std::string page;
  // Catches the address that the agreement button opens.
  WebBrowser::Instance().OnOpen.Subscribe(Scenes().Root(), [&](const std::string& url) { page = url; });
  Run("tap MyWallet/YHXYBtn\ntap TXJLBtn\n"
      R"(answer WeChat_AndroidHelps OnCompleteCallback {"data":[{"waKey":"small_1","fee":0.3,"status":4,"createdAt":"2026-03-01T10:12:40"}]})");
  EXPECT_EQ(page, "http://example.com/1/plomvi-user.html");
  // The reply's date loses its "T" for a space, and status 4 becomes kUnderReview.
  EXPECT_THAT(UIManager::Instance().GetBase<WithdrawRecordUI>()->records,
              ElementsAre(RecordsData{"small_1", "2026-03-01 10:12:40", 0.3f, RecordsData::kUnderReview}));
}

}  // namespace

}  // namespace simmer
