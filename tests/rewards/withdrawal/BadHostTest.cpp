#include "bridge/Bridge.h"
#include "bridge/host/AndroidApiExtension.h"
#include "rewards/AccountFixture.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "rewards/plan/SevenWithdrawPanel.h"
#include "rewards/withdrawal/BadHost.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kRounds = 16;
/// Longer than a withdrawal waits, so that answers come late as often as early.
constexpr float kLongestRound = 90;

/// Withdrawals from the voucher tiers, the timed chance, the piggy bank and the seven-day plan in turn,
/// against a bad host.
class BadHostTest : public AccountFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
  }

  static void Fill() {
    Account().UpdateRedIcon(100000);
    Account().UpdateVoucher(20);
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(20000);
  }

  /// On its panel, once the day's task is reached.
  void WithdrawPlannedDay(int days) {
    SevenWithdrawDataMgr::TaskInfo* day = SevenWithdrawDataMgr::Instance().GetInfo(days);
    if (!day || day->State == SevenWithdrawDataMgr::State::GotReward) return;
    day->State = SevenWithdrawDataMgr::State::Arrived;
    Run("open SevenWithdrawPanel\nwait 0.5");
    BadHost::HideAllBut("SevenWithdrawPanel");
    UIManager::Instance().ShowPopUp<SevenWithdrawPanel>().RefreshUI(days);
    Run("tap SevenWithdrawPanel/WithdrawBtn");
  }

  void Withdraw(const std::string& panel) {
    Run("open " + panel + "\nwait 0.5");
    BadHost::HideAllBut(panel);
    Run("tap " + panel + "/btnWD");
  }

  BadHost bad{game, static_cast<std::uint64_t>(GetParam())};
};

TEST_P(BadHostTest, BooksNothingTheAnswersDoNotEntitle) {
  Random& random = bad.random;
  for (int round = 0; round < kRounds; ++round) {
    if (random.Range(0, 4) == 0) {
      Relaunch(kDay);
      bad.host.Forget();
    }
    Fill();
    const int source = random.Range(0, 5);
    if (source == 3) {
      WithdrawPlannedDay(random.Range(1, 8));
    } else if (source == 4) {
      // Two at once: the second waits while the host may repeat its answer to the first.
      for (const char* panel : {"WithdrawUI", "PiggyBankUI"}) Withdraw(panel);
    } else {
      if (source == 1) LuckyDraw::StartChance(0.3f, "lucky_03");
      Withdraw(source == 2 ? "PiggyBankUI" : "WithdrawUI");
    }
    bad.Serve(random.Range(0.f, kLongestRound));
    BadHost::HideAllBut("");
  }
}

// The ledger fails a run in which the game, by itself, asks the host about a withdrawal or tells the player
// of a wait.
class LedgerTest : public AccountFixture {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
  }

  BadHost bad{game, 1};
};

TEST_F(LedgerTest, FailsWhatThePlayerDidNotAskFor) {
  const std::pair<std::function<void()>, const char*> unasked[] = {
      {[] { AndroidApiExtension::CallAndroidFunc("wxTixian", {"day7"}); },
       "wxTixian day7 for a withdrawal by itself"},
      {[] { AndroidApiExtension::CallAndroidFunc("wxLogin"); }, "wxLogin  for a withdrawal by itself"},
      {[] { GameLinks::Instance().showToast("9秒内可再次提现"); }, "while doing nothing for it"},
  };
  for (const auto& [game_does, failure] : unasked) {
    App::Current().After(1, game_does);
    try {
      bad.Serve(2);
      ADD_FAILURE() << failure;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(failure));
    }
    App::Current().TakeErrors();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadHostTest, testing::Range(1, 7));

}  // namespace
}  // namespace simmer
