/*
 * Drives the dish tab of the management screen through research, its timed wait and the paid
 * upgrades. The tests start with an exact purse, so each balance checked is what remains after
 * known prices. Most steps tap nodes through the driver, while Dish reads the state behind the
 * panels.
 */
#include <fmt/format.h>

#include "restaurant/MainGameMgr.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "screens/manage/ManageTest.h"
#include "screens/manage/dishes/FoodDetailsPanel.h"

namespace simmer {
namespace {

const FoodLookInfo& Dish(int id) { return FoodInfoMgr::Instance().GetInfo(id); }

}  // namespace

TEST_P(ManageVariantTest, ADishIsResearchedAndUpgradedTwice) {
  // The sum is the research price and the two upgrade prices in the order they are paid, so the
  // purse goes 2250, 1750, 1000, 0.
  OpenManagement(GetParam(), 500 + 750 + 1000);
  Tap("dishsTog");
  Tap("dish_3/priceBtn");
  ExpectToast("UnlockBtn", "厨师等级不足~");
  Tap("FoodDetailsPanel/CloseBtn");

  Tap("dish_2/priceBtn");
  Tap("UnlockBtn");
  EXPECT_EQ(Coins(), 1750);
  // Tap waits half a second after the press, so the label may already have moved on to 0:59.
  EXPECT_THAT(TextOf("mDownTimeText"), testing::AnyOf("研发中:1:00", "研发中:0:59"));
  Run("tap Video_AddSpeed\nuntil FoodUpPanel\nwait 0.5");
  EXPECT_THAT(FoodData::UsableIds(), testing::ElementsAre(1, 2));

  Tap("FoodUpPanel/UpBtn");
  EXPECT_EQ(Coins(), 1000);
  Tap("FoodUpPanel/UpBtn");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextOf("Nowlv_price"), "240");
  EXPECT_FALSE(Shows("FoodUpPanel/UpBtn"));
  Tap("FoodUpPanel/CloseBtn");
  EXPECT_EQ(TextOf("dish_2/levelText"), "Max");
}

TEST_F(ManageTest, ACountdownStaysWithItsOwnDish) {
  OpenManagement(2, 500);
  Tap("dishsTog");
  Tap("dish_2/priceBtn");
  Tap("UnlockBtn");
  Tap("FoodDetailsPanel/CloseBtn");
  Tap("dish_5/priceBtn");
  game.Wait(3);
  EXPECT_FALSE(IsUp("FoodUpPanel")) << "a locked dish has no time left either";

  Run("tap FoodDetailsPanel/CloseBtn\nuntil FoodUpPanel 60");
  EXPECT_EQ(TextOf("FoodUpPanel/Name"), Dish(2).Name);
  EXPECT_TRUE(Dish(2).IsCanUse);
  EXPECT_FALSE(Dish(5).IsUnlock);
}

TEST_F(ManageTest, TheResearchCountsDownEverySecondAndEndsOnTime) {
  OpenManagement(2, 500);
  Tap("dishsTog");
  Tap("dish_2/priceBtn");
  Tap("UnlockBtn");  // half a second of its minute has passed

  std::vector<std::string> shown{TextOf("mDownTimeText")};
  int frames = 0;
  // The limit is 70 seconds at 60 frames each, which ends the loop if the panel never opens.
  for (; !IsUp("FoodUpPanel") && frames < 70 * 60; ++frames) {
    if (TextOf("mDownTimeText") != shown.back()) shown.push_back(TextOf("mDownTimeText"));
    game.Frame();
  }
  std::vector<std::string> expected;
  for (int left = 60; left > 0; --left)
    expected.push_back(fmt::format("研发中:{}:{:02}", left / 60, left % 60));
  EXPECT_EQ(shown, expected);
  EXPECT_GE(frames / 60.0, 59.5) << "the upgrade opens once the whole minute has passed";
  EXPECT_LT(frames / 60.0, 60.5);
}

TEST_F(ManageTest, TheResearchDialogsUpgradeIsPaidFor) {
  // The purse pays for one upgrade, so the second press must leave the dish at level 2.
  OpenManagement(2, 300);
  FoodDetailsPanel::Open(Dish(1));
  game.Wait(0.5);
  Tap("FoodDetailsPanel/UpBtn");
  EXPECT_EQ(Coins(), 0);
  Tap("FoodDetailsPanel/UpBtn");
  EXPECT_EQ(Dish(1).Lv, 2);
}

}  // namespace simmer
