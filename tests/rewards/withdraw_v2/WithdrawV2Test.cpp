/*
 * Drives the red-coin balances, the small withdrawal tiers and the reward bands in the WithdrawV2
 * scene. The balances and tiers live in ModelGameData, and the scene's labels follow them. A
 * withdrawal takes two steps, a tap that sets a key and an action that completes it, and the tests
 * restart the game to see what was saved.
 */
#include "foundation/text/ColorExtension.h"
#include "foundation/util/ActiveExtension.h"
#include "rewards/withdraw_v2/ModelGameData.h"
#include "rewards/withdraw_v2/RedCoinCounters.h"
#include "rewards/withdraw_v2/RedCoinGetInfoMgr.h"
#include "support/GameTest.h"

namespace simmer::Assets::Script::UI::WithdrawV2 {
namespace {

using namespace testing;

class WithdrawV2Test : public GameTest {
 protected:
  void SetUp() override { LaunchScene("WithdrawV2"); }

  static SmallWithdraw& Small() { return ModelGameData::Instance().GetSmallWithdraw; }
  static const Text& TextAt(std::string_view path) { return Scenes().At(path).Get<Text>(); }
  // Pairs each button with the config entry at its position among its siblings, so the scene and
  // the list must keep the same order. It has to be called again after a restart, which builds new
  // buttons.
  static void BindTiers() {
    for (Node* button : Scenes().At("Tiers").Children())
      Small().SetItemInfo(*button, Small().GetConfigInfoList.at(button->SiblingIndex()));
  }
  /// Gives the key that it went under.
  std::string Withdraw(const std::string& button) {
    // The tap leaves an empty key when the tier has no use left, and then there is nothing to
    // complete. Otherwise the action books the use, which is why the next key has a higher number.
    Run("tap Tiers/" + button);
    const std::string key = Small().GetWithdrawKey;
    if (!key.empty()) RunAction(Small().GetWithdrawCompeteInfo);
    return key;
  }
};

// 15000 big coins read as 1.50, so 10000 make one yuan. For small coins, 500 less 120 leaves a
// balance of 380, while the sum of what was earned stays at 500.
TEST_F(WithdrawV2Test, TheCountersFollowBalancesThatAreSaved) {
  ModelGameData::Instance().AddBigRedCoin(15000);
  EXPECT_FALSE(ModelGameData::Instance().GetData().IsUseFirst);
  ModelGameData::Instance().AddSmallRedCoin(500);
  ModelGameData::Instance().AddSmallRedCoin(-120);
  ModelGameData::Instance().AddVideos(2);
  EXPECT_EQ(TextAt("BigCoins/Coins").GetText(), "1.50元");
  EXPECT_EQ(Mainpanel_bigcoin::FlyTarget(), &Scenes().At("BigCoins/Image"));
  EXPECT_EQ(MainPanel_smallRed::FlyTarget(), &Scenes().At("SmallCoins/icon"));

  Relaunch();
  EXPECT_EQ(TextAt("SmallCoins/Coins").GetText(), "380");
  EXPECT_THAT(ModelGameData::Instance().GetData(), FieldsAre(true, 380, 15000, 500, 15000, 2, 0));
}

TEST_F(WithdrawV2Test, TiersNumberTheirKeysAndOnlyDailyOnesRefill) {
  BindTiers();
  // A tap alone uses nothing up: the first completed withdrawal from this tier is still numbered 1
  // below.
  Run("tap Tiers/Second");
  EXPECT_EQ(ToHtmlStringRGB(TextAt("Second/Rmb").color), "BF3C22");
  EXPECT_EQ(ToHtmlStringRGB(TextAt("First/Rmb").color), "5373A9");
  for (const char* key : {"small_0.3_1", "small_0.3_2", "small_0.3_3", ""}) EXPECT_EQ(Withdraw("First"), key);
  EXPECT_EQ(Withdraw("Second"), "small_0.5_1");
  EXPECT_EQ(Withdraw("Once"), "small_1_1");
  EXPECT_TRUE(Scenes().At("First/Ban").IsActive());
  EXPECT_EQ(TextAt("Second/Remain/Text").GetText(), "剩余1次");

  Relaunch();
  // On the same day 0.3 is still used up, so the smallest amount on offer is 0.5.
  EXPECT_EQ(Small().GetMinWithrawValue(), 0.5f);
  Relaunch(kDay);
  BindTiers();
  EXPECT_EQ(Withdraw("First"), "small_0.3_1");
  EXPECT_EQ(Withdraw("Once"), "");
}

TEST_F(WithdrawV2Test, RewardsFollowTheirBands) {
  static_assert(Tools::GetAboutValue(2.5f) == 3 && Tools::GetAboutValue(2.49f) == 2, "halves round up");
  const RedCoinGetInfoMgr& prices = RedCoinGetInfoMgr::Instance();
  // A negative coin count lies in no band and pays 0, as does the -1 given to RedOpenReward below.
  // The random rewards are checked as ranges that include the lower bound and exclude the upper
  // one.
  const struct {
    int videos, coins, ecpm, reward;
  } cases[] = {{30, 0, 20, 420},        {0, 0, 20, 800}, {40, 3000, 20, 12},
               {900, 90000, 2000, 700}, {100, 0, 5, 3},  {30, -1, 20, 0}};
  for (const auto& [videos, coins, ecpm, reward] : cases)
    EXPECT_EQ(prices.GetSmallRedCoin(videos, coins, ecpm, 0), reward) << videos;

  EXPECT_THAT(prices.RedOpenReward(200000, 10000), AllOf(Ge(8000), Lt(15000)));
  EXPECT_THAT(prices.CostomReward(5000000, 10000), AllOf(Ge(300), Lt(800)));
  EXPECT_EQ(prices.RedOpenReward(-1, 10000), 0);
  EXPECT_THAT(Run("record EcpmConfig2Mgr"), HasSubstr(R"("EcmpmNorNum":-1)"));
}

}  // namespace
}  // namespace simmer::Assets::Script::UI::WithdrawV2
