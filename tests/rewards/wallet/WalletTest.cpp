/*
 * Checks the wallet through its managers and its screens: what envelopes pay by balance, how
 * withdrawal tiers are used up and refilled, and what the widgets show. A test first writes any
 * table of its own and then calls Begin, because the launch inside it loads the content. Money
 * goes in through AddReward and tier uses go out through WithdrawSucc, so a test can use up a tier
 * whatever the balance is. Relaunch shows which of this survives a restart, and with kDay what a
 * new day changes.
 */
#include "WalletTest.h"

#include <fstream>

#include "bridge/wechat/WeChatContral.h"
#include "rewards/wallet/HB_Infopanel.h"
#include "rewards/wallet/HB_OpenPanel.h"
#include "rewards/wallet/MyWallet.h"
#include "ui/panels/UIManager.h"
#include "ui/sound/SetDate.h"

namespace simmer {

namespace {

using namespace testing;

constexpr const char* kBands = "tables/PebblorConfig/pebblor_mywall.csv";
constexpr const char* kBandColumns = "ID,CashMin,CashMax,RewardMin,RewardMax\n";

// The bands are half-open and leave a gap on purpose. A balance of 10 falls in 10 to 20 and pays
// 3, not 5. 0 lies below the first band and 25 between two, so both pay nothing, while 500 lies
// past the end and still pays the last band's 1.
TEST_F(WalletTest, EnvelopesPay66FirstAndThenByBand) {
  content.Write(kBands, std::string(kBandColumns) + "1,1,10,5,5\n2,10,20,3,3\n3,30,40,1,1\n");
  Begin(0, 1);
  // The first envelope has to be taken before the restart, or the 0 in the table below would be
  // answered with 66 instead of by band.
  Wallet().AddReward(Wallet().GetReward(0));
  Relaunch();
  EXPECT_EQ(Balance(), 66);
  const std::pair<float, float> amounts[] = {{0, 0}, {1, 5}, {10, 3}, {25, 0}, {500, 1}};
  for (const auto& [balance, amount] : amounts) EXPECT_EQ(Wallet().GetReward(balance), amount) << balance;
  // Taking 70 from 66 stops at 0 rather than leaving a debt of 4.
  Wallet().SubReward(70);
  EXPECT_EQ(Balance(), 0);
}

TEST_F(WalletTest, AnEmptySheetPaysOnlyTheFirstEnvelope) {
  content.Write(kBands, kBandColumns);
  Begin(0, 1);
  EXPECT_EQ(Wallet().GetReward(0), 66);
  EXPECT_EQ(Wallet().GetReward(66), 0);
}

TEST_F(WalletTest, DailyTiersRefillAtTheFirstStartOfADay) {
  Begin(0, 1);
  // This leaves 0.3 with no use and 2 with one of its two. The next Spend takes that one and the
  // single use of 100, so no tier is left and the target is 0.
  Spend({0.3f, 2});
  EXPECT_EQ(MywalletDataMgr::Instance().GetInfo(2)->GetKey(), "daily_2");
  Spend({2, 100});
  Relaunch();
  EXPECT_EQ(MywallMgr::Instance().TargetTier(), 0);

  // A new day gives back the two uses of 2 but not those of 0.3 or 100, which are not reset, so 2
  // becomes the target although 0.3 comes first in the sheet.
  Relaunch(kDay);
  EXPECT_EQ(MywallMgr::Instance().TargetTier(), 2);
  Spend({2});
  Relaunch();
  // A second start on the same day must not refill: one of two uses is spent, and one is still
  // left.
  EXPECT_EQ(Uses(2), 1);
}

TEST_F(WalletTest, TheProgressWidgetNamesWhatIsMissing) {
  // Playing level 5 means four levels are won, one short of the five that the 0.3 tier asks for.
  Begin(0, 5);
  UI_Schdule& widget = *UIManager::Instance().ShowPopUp<HB_OpenPanel>().MUISchdule;
  // Money is looked at before levels, and the balance must exceed the target: 2 of 2 still reads
  // as 0.00 to earn, 3 of 2 as ready. The percentage stops at 100, as for 101 of 100, and is 0.00
  // when target and balance are both 0. One widget serves all cases, so each call has to replace
  // what the last one showed.
  const struct {
    float target, balance;
    const char *line, *percent;
  } cases[] = {{100, 66, "再赚34.00可提现", "66.00%"}, {2, 2, "再赚0.00可提现", "100.00%"},
               {0.3f, 66, "通过1关关卡", "100.00%"},   {100, 101, "等级达到2级", "100.00%"},
               {2, 3, "可提现2元", "100.00%"},         {0, 3, "可提现2元", "100.00%"},
               {0, 0, "再赚0.00可提现", "0.00%"}};
  for (const auto& [target, balance, line, percent] : cases) {
    widget.SetInfo(target, balance, {});
    EXPECT_NE(widget.Dir->IsLive(), widget.Dir2->IsLive());
    EXPECT_EQ((widget.Dir->IsLive() ? widget.Dir : widget.Dir2)->GetText(), line);
    EXPECT_EQ(widget.SliderText->GetText(), percent);
  }
}

TEST_F(WalletTest, ReusedEnvelopesRunOnlyTheirLatestActions) {
  Begin(0, 1);
  std::string heard;
  auto& closed = UIManager::Instance().ShowPopUp<HB_OpenPanel>();
  // The same panel is set up twice, as happens when a popup is shown again. Actions that piled up
  // instead of being replaced would put "stale" into the text compared at the end.
  closed.SetInfo(true, [&] { heard += "stale "; }, [&] { heard += "stale "; });
  closed.SetInfo(false, [&] { heard += "close "; }, [&] { heard += "open "; });
  Run("wait 0.5\ntap Btn_Open_Button\ntap HB_OpenPanel/Btn_Close\ncalls");
  EXPECT_FALSE(closed.IsShowing());

  auto& opened = UIManager::Instance().ShowPopUp<HB_Infopanel>();
  opened.SetInfo(1, {}, [&] { heard += "stale "; });
  opened.SetInfo(12.3f, {}, [&] { heard += "collect"; });
  Run("wait 0.5\ntap Btn_Collect_Button");
  EXPECT_EQ(heard, "open close collect");
  EXPECT_EQ(TextOf("Value_Text"), "12.30元");
  EXPECT_TRUE(opened.IsShowing());
}

TEST_F(WalletTest, TheCounterHintsAtTheNextWithdrawalAndOpensTheWallet) {
  Begin(0, 5);
  Run("spawn Prefabs/Wallet/Counter UIRoot");
  const auto hint = [this] {
    game.Wait(0.3f);
    std::string text = TextOf("RemainInfo");
    // The label carries markup, so each tag is cut out from its < to its > and the bare words are
    // compared.
    for (std::size_t tag; (tag = text.find('<')) != std::string::npos;)
      text.erase(tag, text.find('>') - tag + 1);
    return text;
  };
  EXPECT_EQ(hint(), "再赚0.30元\n可提现0.3元");
  Wallet().AddReward(120);
  EXPECT_EQ(TextOf("Rmbvalue"), "120.00元");
  EXPECT_EQ(hint(), "再过1关\n可提现0.3元");
  Spend({0.3f});
  EXPECT_EQ(hint(), "可提现2元");
  Spend({2, 2});
  // With both uses of 2 gone the hint moves on to 100. The balance of 120 is enough, but level 3
  // is two above the player's level 1. Once 100 is used up too, no tier follows and the hint stays
  // as it is.
  EXPECT_EQ(hint(), "再升2级\n可提现100元");
  Spend({100});
  EXPECT_EQ(hint(), "再升2级\n可提现100元");
  Run("tap BigCoinListen/ClickBtn\nuntil MyWallet 1");
  EXPECT_EQ(Run("visible TXSM"), "false");
}

TEST_F(WalletTest, TheAvatarFollowsThePlayersLevelAndOpensTheSettings) {
  Begin(0, 1);
  Run("spawn Prefabs/Wallet/Avatar UIRoot\nwait 0.1");
  LevelInfoMgr::Instance().AddEx(30);
  game.Wait(1.2f);
  EXPECT_EQ(TextOf("Lvinfo"), "Lv.2");
  EXPECT_FLOAT_EQ(Scenes().At("SchduleValue").Get<Image>().fillAmount, 0.5f);
  Run("tap AvatarIcon/ClickBtn\nuntil SetPanel 1");
}

TEST_F(WalletTest, TheAvatarIsDownloadedAndAFailedDownloadChangesNothing) {
  Begin(0, 1);
  game.Shot(content.Path() / "me.png");
  std::ifstream file(content.Path() / "me.png", std::ios::binary);
  const Picture portrait{std::string(std::istreambuf_iterator<char>(file), {})};
  game.http.Serve("pics/me", {200, portrait.bytes});
  game.http.Serve("pics/page", {200, "<html>"});
  const auto show = [this] { Run("spawn Prefabs/Wallet/Avatar UIRoot\nopen MyWallet\nwait 0.1"); };
  const auto shown = [] {
    return std::array{Scenes().At("ClickBtn/icon").Get<Image>().GetSprite(),
                      UIManager::Instance().GetBase<MyWallet>()->AvatarIcon->GetSprite()};
  };

  show();
  // The order matters: the first address delivers the portrait, and the next two, a page that is
  // no picture and an address that is not served, must leave it in place.
  for (const std::string page : {"me", "page", "gone"}) {
    WeChatContral::Instance().UserUrl.Set("https://pics/" + page);
    game.Wait(0.1);
    EXPECT_THAT(shown(), Each(AllOf(NotNull(), Eq(portrait.ToSprite())))) << page;
  }

  // The portrait is stored before the restart, so both screens must show it again from what was
  // saved.
  SetDate::SetWeiChatIcon(portrait);
  Relaunch();
  LevelInfoMgr::Instance().Init();
  show();
  EXPECT_THAT(shown(), Each(portrait.ToSprite()));
}

}  // namespace

}  // namespace simmer
