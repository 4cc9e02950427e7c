#include "screens/manage/ManagePanel.h"
#include "screens/manage/ManageTest.h"
#include "ui/panels/UIManager.h"

namespace simmer {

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

TEST_F(ManageTest, ATabChosenByAQuestCanBeLeftByATap) {
  OpenRestaurant(2);
  UIManager::Instance().ShowPopUp<ManagePanel>().DishsTogClick(true);
  game.Wait(0.5);
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "菜品研发");
  Tap("fixTog");
  EXPECT_EQ(TextOf("ManagePanel/titleText"), "餐厅设备提升");
}

TEST_F(ManageTest, TooLittlePopularityRefusesEveryKindOfPurchase) {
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

}  // namespace simmer
