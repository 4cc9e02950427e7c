/*
 * Covers what the management screen's tabs share: which tab it opens on, the click sounds, and how
 * purchases are refused for want of popularity or coins. The refusal tests set one resource just
 * too low, go through several kinds of purchase and check that the coins stay the same. The last
 * test follows a purchase into the seven-day plan's task count.
 */
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/manage/ManagePanel.h"
#include "screens/manage/ManageTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {

// Serves every TEST_P of ManageVariantTest, also those in the dish, fixture and staff tests, which
// have no instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Variants, ManageVariantTest, testing::Values(1, 2, 3));

TEST_F(ManageTest, EveryOpeningLandsOnTheHallsFixtures) {
  OpenManagement(2, 0);
  ExpectToast("PrivateRoomTog", "暂未开放~");
  Tap("staffTog");
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "员工招募");
  Tap("ManagePanel/exitBtn");
  Tap("manageBtn");
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "餐厅设备提升");
  EXPECT_TRUE(Scenes().At("hallTog").Get<Toggle>().IsOn());
}

TEST_F(ManageTest, EveryTabButTheStaffTabClicksWhenItTurns) {
  OpenRestaurant(2);
  // Counts the clicks since the last call and clears the record, so each call measures just the
  // step before it.
  const auto clicks = [this] {
    const auto count = std::ranges::count(game.audio.sounds, "btn_sfx");
    game.audio.sounds.clear();
    return count;
  };
  // Throws away the sounds made while the restaurant opened.
  clicks();
  Tap("MainPanel/manageBtn");
  EXPECT_EQ(clicks(), 2) << "the button, and the fixture tab that the screen opens on";
  Tap("staffTog");
  EXPECT_EQ(clicks(), 1) << "only the fixture tab, turning off";
  Tap("dishsTog");
  // The staff tab is silent when it turns off as well, which leaves the dish tab's own click.
  EXPECT_EQ(clicks(), 1);
  Tap("fixTog");
  EXPECT_EQ(clicks(), 2);
  Tap("PrivateRoomTog");
  EXPECT_EQ(clicks(), 2) << "the room, and the hall turning off";
}

TEST_F(ManageTest, ATabChosenByAQuestCanBeLeftByATap) {
  OpenRestaurant(2);
  // Calls the tab's handler directly, with no tap on the toggle. The fixture tab, on which the
  // screen normally opens, must still answer a tap afterwards.
  UIManager::Instance().ShowPopUp<ManagePanel>().DishsTogClick(true);
  game.Wait(0.5);
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "菜品研发");
  Tap("fixTog");
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "餐厅设备提升");
}

TEST_F(ManageTest, TooLittlePopularityRefusesEveryKindOfPurchase) {
  // With 50000 coins the price cannot be the obstacle, so each refusal comes from the popularity
  // of 39.
  OpenManagement(1, 50000, 39);
  const std::string toast = "人气不足！购买家具和火锅获取人气!";
  Tap("fixture_4_2/stateBtn");
  ExpectToast("getBtn_Button", toast);
  Tap("FixDetailsPanel/exitBtn");

  Tap("staffTog");
  Tap("staff_chef/getBtn");
  Tap("StaffDetailsPanel/getBtn");
  ExpectToast("StaffDetailsPanel/getBtn", toast);
  Tap("StaffDetailsPanel/exitBtn");

  Tap("dishsTog");
  Tap("dish_4/priceBtn");
  ExpectToast("UnlockBtn", toast);
}

TEST_P(ManageVariantTest, TooFewCoinsOpenTheOfferAndBuyNothing) {
  // One coin short of the 300 that fixture_6_2 costs.
  OpenManagement(GetParam(), 299);
  // Each entry holds the tab, the row's button, the purchase button and the button that closes the
  // details.
  const std::array<std::string, 4> purchases[] = {
      {"fixTog", "fixture_6_2/stateBtn", "getBtn_Button", "FixDetailsPanel/exitBtn"},
      {"dishsTog", "dish_2/priceBtn", "UnlockBtn", "FoodDetailsPanel/CloseBtn"},
      {"dishsTog", "dish_1/upGradeBtn", "FoodUpPanel/UpBtn", "FoodUpPanel/CloseBtn"},
      {"staffTog", "staff_usher/getBtn", "StaffDetailsPanel/getBtn", "StaffDetailsPanel/exitBtn"}};
  for (const auto& [tab, row, buy, close] : purchases) {
    for (const std::string& path : {tab, row, buy}) Tap(path);
    Tap("MoneyNoEnoughPanel/CloseBtn_Button");
    // The offer is closed first and the details after it, so that the next purchase starts from
    // the list again.
    Tap(close);
    EXPECT_EQ(Coins(), 299) << row;
  }
}

TEST_F(ManageTest, CoinsFromTheOfferClearTheShortfallButBuyNothing) {
  OpenManagement(2, 299);
  Tap("fixture_6_2/stateBtn");
  // The shortfall is the price less the purse: 300 - 299 = 1.
  EXPECT_EQ(TextOf("needMoney_Text"), "1");
  Tap("getBtn_Button");
  Run("tap MoneyNoEnoughPanel/VideoBtn_Button\nwait 3");
  EXPECT_FALSE(Shows("meedMoney"));
  EXPECT_TRUE(Shows("getBtn_Button"));
}

TEST_F(ManageTest, OnlyAPaidFixtureCountsForThePlan) {
  OpenManagement(2, 600);
  SevenWithdrawDataMgr::TaskInfo& today = *SevenWithdrawDataMgr::Instance().GetInfo(1);
  today.Type = kPlanUnlockFixture;
  today.NowValue = 0;
  // The target is above the two purchases made here, so a wrongly counted free table would show as
  // 2 and not be hidden by the limit.
  today.TargetValue = 5;
  for (const char* path : {"fixture_1_1_2/getBtn", "NoVideoBtn", "fixture_1_2/getBtn", "getBtn_Button"})
    Tap(path);
  EXPECT_EQ(today.NowValue, 1);
}

}  // namespace simmer
