#include "rewards/AccountFixture.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using ConfigMgrTest = AccountFixture;

TEST_F(ConfigMgrTest, EveryTenthVideoMovesTheLevel) {
  game.options.scriptedHost = true;
  LaunchBare();
  const struct {
    std::string answer;
    int level;
    bool asksForToday = true;
  } cases[] = {{"240:0:15", 2},   {"240:0:0", 2},  {"0.5:0:10", 2},        {"240:0:10", 4},
               {"240:0.4:20", 1}, {"120:0:10", 3}, {"240:x:10", 3, false}, {"240", 3, false}};
  for (const auto& [answer, level, asks_for_today] : cases) {
    game.host.calls.clear();
    ConfigMgr::Instance().UpdateUserValue();
    Run("answer AndroidHelper DynamicInfoCallback " + answer + "\nwait 0.1");
    EXPECT_EQ(ConfigMgr::Instance()._valueLevel, level) << answer;
    EXPECT_EQ(CallsOf("GetDynamicInfo2"), asks_for_today) << answer;
  }
}

TEST_F(ConfigMgrTest, TheCapRefusesAtEqualityAndWithoutARow) {
  LaunchBare();
  auto& config = ConfigMgr::Instance();
  Today().todayWithdrawRmb = Tables().At<DynamicRedConfig>(3).dayWD - 0.5f;
  EXPECT_FALSE(config.IsRestrictWD(0.4f));
  EXPECT_TRUE(config.IsRestrictWD(0.5f));
  config.SetDynamicConfig("99");
  EXPECT_TRUE(config.IsRestrictWD(0));
  EXPECT_EQ(Account().GetVoucherPro(), 0);
  EXPECT_EQ(PiggyBankData::Instance().GetPigIcon(), 0);
}

TEST_F(ConfigMgrTest, EmptySheetsPayNothingAndRefuse) {
  LaunchBare();
  const TempFolder content;
  for (const char* workbook :
       {"tables/RedWithdrawConfig", "tables/PiggyBankConfig", "tables/TwistedConfig"}) {
    for (const auto& path : Content().List(workbook))
      content.Write(path, Split(Content().Read(path), '\n')[0]);
  }
  game.Quit();
  game.options.content.insert(game.options.content.begin(), content.Path());
  LaunchStage();
  Account().UpdateVoucher(5);
  RedEnvelope().Offer();
  Run("wait 0.4");
  for (const char* button :
       {"OpenRedPopup3/btnOpen", "RedTwoPopup/btnWD", "WithdrawUI/btnWD", "WithdrawUI/btnLucky"}) {
    Tap(button);
  }
  Run("wait 7");
  EXPECT_EQ(Balances().redIcon, 0);
  EXPECT_EQ(Balances().voucher, 5);
}

TEST_F(ConfigMgrTest, TheSheetsLeaveNoPlayerStuck) {
  LaunchBare();
  int lowest_count = 0;
  for (const auto& draw : Tables().GetList<LuckyConfig>()) {
    if (draw.tableType != LuckyConfig::kFirstDayTable) lowest_count -= draw.cost;
    EXPECT_THAT(draw.Items(), testing::Contains(LuckyDraw::PrizeOf(draw))) << draw.id;
  }
  for (const auto& level : Tables().GetList<DynamicRedConfig>()) {
    ConfigMgr::Instance()._valueLevel = level.id - 1;
    EXPECT_FALSE(ConfigMgr::Instance().IsRestrictWD(0.3f + 0.4f + 0.5f));
    EXPECT_GT(PiggyBankData::Instance().GetPigIcon(), 0);
    for (Today().todayVucher = lowest_count; Today().todayVucher <= 20; ++Today().todayVucher) {
      EXPECT_GT(Account().GetVoucherPro(), 0) << level.id << " " << Today().todayVucher;
    }
  }
}

}  // namespace
}  // namespace simmer
