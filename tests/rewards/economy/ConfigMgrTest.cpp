/*
 * Checks the player's value level, the daily withdrawal cap and the sheets behind them. The level
 * picks a row in the dynamic sheet, which the cap, voucher progress and piggy coins depend on.
 * Some tests feed host answers or a level without a row, and one runs the screens on emptied
 * sheets, where nothing may be paid. The last two go through the shipped sheets for gaps that
 * would leave a player without rewards or a feature without its rows.
 */
#include "config/rows/Config_Dishes.h"
#include "config/rows/Config_LimitTask.h"
#include "rewards/AccountFixture.h"
#include "rewards/dish_event/Config_ShareRed.h"
#include "rewards/economy/ConfigMgr.h"
#include "rewards/envelopes/RedEnvelope.h"
#include "rewards/lucky_draw/LuckyDraw.h"
#include "rewards/piggy_bank/PiggyBankData.h"
#include "rewards/piggy_bank/PiggyBankRows.h"
#include "rewards/plan/Config_sevenWithraw.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

using ConfigMgrTest = AccountFixture;

TEST_F(ConfigMgrTest, EveryTenthVideoMovesTheLevel) {
  game.options.scriptedHost = true;
  LaunchBare();
  // The cases share one running game, so an answer that moves nothing must show the level left
  // before it. Counts of 15 and 0 leave it at 2, and the two malformed answers keep the 3 set by
  // 120:0:10 and ask for nothing more.
  const struct {
    std::string answer;
    int level;
    bool asksForToday = true;
  } cases[] = {{"240:0:15", 2},   {"240:0:0", 2},  {"0.5:0:10", 2},        {"240:0:10", 4},
               {"240:0.4:20", 1}, {"120:0:10", 3}, {"240:x:10", 3, false}, {"240", 3, false}};
  for (const auto& [answer, level, asks_for_today] : cases) {
    // Forgets earlier calls, so that the count below belongs to this answer alone.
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
  // Leaves 0.5 under the cap: another 0.4 still fits, while 0.5 would reach the cap exactly and is
  // refused.
  Today().todayWithdrawRmb = Tables().At<DynamicRedConfig>(3).dayWD - 0.5f;
  EXPECT_FALSE(config.IsRestrictWD(0.4f));
  EXPECT_TRUE(config.IsRestrictWD(0.5f));
  // No row has this id. Even a withdrawal of 0 is then refused, and both rewards come to 0.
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
  // Gives the player vouchers to spend, so that the 5 left at the end show that neither the
  // withdrawal nor the wheel took any.
  Account().UpdateVoucher(5);
  RedEnvelope().Offer();
  Run("wait 0.4");
  for (const char* button :
       {"OpenRedPopup3/btnOpen", "RedTwoPopup/btnWD", "WithdrawUI/btnWD", "WithdrawUI/btnLucky"}) {
    Tap(button);
  }
  // Long enough for a spin to run its course and pay, had one started.
  Run("wait 7");
  EXPECT_EQ(Balances().redIcon, 0);
  EXPECT_EQ(Balances().voucher, 5);
}

TEST_F(ConfigMgrTest, TheSheetsLeaveNoPlayerStuck) {
  LaunchBare();
  int lowest_count = 0;
  for (const auto& draw : Tables().GetList<LuckyConfig>()) {
    // Adds up the cost of each draw outside the first day's table. The negative sum is the lowest
    // that today's voucher count can fall to if the player spends on all of them and earns none.
    if (draw.tableType != LuckyConfig::kFirstDayTable) lowest_count -= draw.cost;
    // A quota prize follows the balance, so every band is tried.
    for (const auto& band : Tables().GetList<LuckySection>()) {
      Balances().redIcon = band.redIcon;
      EXPECT_THAT(draw.Items(), testing::Contains(LuckyDraw::PrizeOf(draw))) << draw.id << " " << band.id;
    }
  }
  // Clears the balance that the loop above left behind.
  Balances().redIcon = 0;
  for (const auto& level : Tables().GetList<DynamicRedConfig>()) {
    // Levels count from 0 and row ids from 1.
    ConfigMgr::Instance()._valueLevel = level.id - 1;
    // Nothing has been withdrawn today, so the cap must leave room for the three small amounts
    // together, 1.2 in all.
    EXPECT_FALSE(ConfigMgr::Instance().IsRestrictWD(0.3f + 0.4f + 0.5f));
    EXPECT_GT(PiggyBankData::Instance().GetPigIcon(), 0);
    // The loop counts in the account's own field, because GetVoucherPro reads it. Voucher progress
    // must stay above zero from the lowest count up to 20.
    for (Today().todayVucher = lowest_count; Today().todayVucher <= 20; ++Today().todayVucher) {
      EXPECT_GT(Account().GetVoucherPro(), 0) << level.id << " " << Today().todayVucher;
    }
  }
}

TEST_F(ConfigMgrTest, TheShippedSheetsHoldWhatTheFeaturesPromise) {
  using testing::ElementsAre;
  using testing::ElementsAreArray;
  using testing::Pair;
  LaunchBare();
  std::vector<std::pair<float, int>> vouchers;
  for (const auto& tier : Tables().GetList<WithdrawConfig>()) {
    if (tier.withdrawType == WithdrawConfig::kVoucherTier) vouchers.emplace_back(tier.gold, tier.cost);
  }
  EXPECT_THAT(vouchers, ElementsAre(Pair(0.3f, 1), Pair(0.4f, 1), Pair(0.5f, 2)));
  float lowest = 0;
  for (const auto& tier : Tables().GetList<WithdrawConfig>()) {
    if (tier.withdrawType != WithdrawConfig::kRedCoinTier) continue;
    // Takes the first red-coin tier in the sheet as the lowest, so the tiers have to stand in
    // rising order.
    if (lowest == 0) lowest = tier.gold;
    EXPECT_EQ(tier.cost, tier.gold) << tier.id;
  }
  EXPECT_EQ(lowest, 100);

  std::vector<std::string> piggyAmounts;
  for (const auto& amount : Tables().GetList<PiggBankKeys>()) piggyAmounts.push_back(amount.money);
  EXPECT_THAT(piggyAmounts, ElementsAre("0.3", "0.4", "0.5"));

  const auto& levels = Tables().GetList<DynamicRedConfig>();
  ASSERT_GE(levels.size(), 3u);
  // Rows are looked up by level plus one, so the ids must run from 1 without a gap.
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].id, static_cast<int>(i) + 1);
  for (const auto& step : Tables().GetList<RedSchduleSection>()) {
    // These lists hold one entry per level; a shorter one would leave the higher levels without a
    // value.
    EXPECT_EQ(step.min.size(), levels.size()) << step.id;
    EXPECT_EQ(step.max.size(), levels.size()) << step.id;
  }
  for (const auto& band : Tables().GetList<PiggyBankSection>()) {
    for (const auto* perLevel : {&band.pigIcon, &band.min, &band.max})
      EXPECT_EQ(perLevel->size(), levels.size()) << band.type;
  }

  // Kinds of task that every variant can count on every day.
  std::vector<int> planTypes;
  for (const auto& day : Tables().GetList<Config_sevenWithraw>()) {
    // The days must stand in order from 1: with two kinds already collected, the next row has to
    // be day 3.
    EXPECT_EQ(day.Day, std::ssize(planTypes) + 1);
    EXPECT_GT(day.target, 0) << day.Day;
    planTypes.push_back(day.taskType);
  }
  EXPECT_EQ(planTypes.size(), 7u);
  EXPECT_THAT(planTypes, testing::Each(testing::AnyOf(1, 3, 4)));
  std::map<int, std::vector<int>> newcomerKinds;
  for (const auto& task : Tables().GetList<Config_LimitTask>()) {
    newcomerKinds[task.Days].push_back(task.LimitTaskType);
    EXPECT_GT(task.LimitArriveGoal, 0) << task.LimitTaskID;
  }
  ASSERT_EQ(newcomerKinds.size(), 7u);
  // Each of the seven days holds the same five kinds of task in the same order.
  for (const auto& [day, kinds] : newcomerKinds) EXPECT_THAT(kinds, ElementsAre(1, 2, 4, 6, 8)) << day;

  std::vector<int> dishes, eventRows;
  for (const auto& dish : Tables().GetList<Config_Dishes>()) dishes.push_back(dish.ID);
  for (const auto& row : Tables().GetList<Config_ShareRed>()) eventRows.push_back(row.ID);
  // The event needs a row for each dish, with the same ids in the same order, since a dish without
  // one could not be claimed.
  EXPECT_THAT(eventRows, ElementsAreArray(dishes));
}

}  // namespace
}  // namespace simmer
