/*
 * Checks the help offered to a player who runs short: a food dialog that keeps returning while the
 * state is No, and a coin grant sized by a dish's price.
 */
#include "restaurant/dishes/FoodData.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using ShortageOffersTest = RestaurantTest;
using FoodState = MainGameMgr::FoodState;

TEST_F(ShortageOffersTest, TheFoodDialogComesBackWhileTheShortageLasts) {
  OpenRestaurant();
  Manager().isOnlyShowMainPanel = true;
  Manager().GameFoodState.Set(FoodState::No);
  // Closed, the dialog stays away for 9 s and must be back within 2 more.
  Run("until FoodNoEnoughPanel\ntap FoodNoEnoughPanel/CloseBtn_Button\nwait 9");
  EXPECT_FALSE(IsShowing("FoodNoEnoughPanel"));
  Run("until FoodNoEnoughPanel 2\ntap FoodNoEnoughPanel/CloseBtn_Button");
  Manager().GameFoodState.Set(FoodState::Have);
  game.Wait(11);
  EXPECT_FALSE(IsShowing("FoodNoEnoughPanel"));

  Manager().ShowFoodNotEnoughPanel();
  Run("until FoodNoEnoughPanel\ntap FoodNoEnoughPanel/VideoBtn_Button");
  EXPECT_EQ(Economy().GetFood(), 100 + 500);
}

TEST_F(ShortageOffersTest, TheCoinGrantGoesByTheDearestUnlockedDish) {
  LaunchBare();
  // The factor rises with the price: 20 up to and including 1000, 50 just above it, 150 at 2999
  // and 200 at 3000.
  const std::pair<double, double> grants[] = {
      {1000, 20'000}, {1000.5, 50'025}, {2999, 449'850}, {3000, 600'000}};
  for (const auto& [price, grant] : grants) EXPECT_EQ(Manager().CountSupplementCoin(price), grant);

  FoodData::SetData(4, 3, true, false);
  // Dish 4 costs 240 at level 3, so the factor is 20.
  EXPECT_EQ(Manager().SupplementCoin(), 240 * 20);
}

}  // namespace
}  // namespace simmer
