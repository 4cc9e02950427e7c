#include "drive/UnrulyHost.h"
#include "rewards/AccountFixture.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"

namespace simmer {
namespace {

constexpr int kRounds = 16;
/// Longer than a withdrawal waits, so that answers come late as often as early.
constexpr float kLongestRound = 90;

/// Withdrawals from the voucher tiers, the timed chance and the piggy bank in turn, answered by a host that
/// answers wrongly, late, out of order, twice or never. The host fails the test on a booking that its
/// answers, taken in order, do not entitle the player to.
class BadHostTest : public AccountFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    game.options.scriptedHost = true;
    LaunchStage();
  }

  void Fill() {
    Account().UpdateRedIcon(100000);
    Account().UpdateVoucher(20);
    PiggyBankData::Instance().pigData.lastWDTime = {};
    PiggyBankData::Instance().UpdatePiggyBank(20000);
  }

  /// Such as the notice of a missed chance, which may come up over a screen.
  static void HideAllBut(std::string_view panel) {
    for (UIBase* showing : ShowingPanels()) {
      if (showing->GetNode().name != panel) showing->Hide();
    }
  }

  void Serve(double seconds) {
    for (const double end = GameTime() + seconds; GameTime() < end; game.Frame()) host.Serve();
  }

  Random random{static_cast<std::uint64_t>(GetParam())};
  UnrulyHost host{game.host, random};
};

TEST_P(BadHostTest, BooksNothingTheAnswersDoNotEntitle) {
  for (int round = 0; round < kRounds; ++round) {
    if (random.Range(0, 4) == 0) {
      Relaunch(kDay);
      host.Forget();
    }
    Fill();
    const int source = random.Range(0, 3);
    if (source == 1) LuckyDraw::StartChance(0.3f, "lucky_03");
    const std::string panel = source == 2 ? "PiggyBankUI" : "WithdrawUI";
    Run("open " + panel + "\nwait 0.5");
    HideAllBut(panel);
    Run("tap " + panel + "/btnWD");
    Serve(random.Range(0.f, kLongestRound));
    HideAllBut("");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BadHostTest, testing::Range(1, 7));

}  // namespace
}  // namespace simmer
