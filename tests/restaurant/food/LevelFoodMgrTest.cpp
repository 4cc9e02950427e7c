/*
 * Checks how much food a level pays by its number and stars, and how serving a dish draws on the
 * stock.
 */
#include "restaurant/food/EnergyMgr.h"
#include "restaurant/food/LevelFoodMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using FoodTest = RestaurantTest;

TEST_F(FoodTest, ALevelsFoodGoesByItsBandAndStars) {
  LaunchBare();
  // Levels 4 and 5 stand on either side of a band's edge, 80 against 100 for one star; a star
  // count of -1 still pays 50.
  const struct {
    int level, stars, food;
  } cases[] = {{4, 1, 80}, {5, 1, 100}, {5, -1, 50}, {119, 2, 625}, {500, 5, 750}};
  for (const auto& c : cases) EXPECT_EQ(Manager().GetGameFoodReward(c.level, c.stars), c.food) << c.level;

  EXPECT_EQ(LevelFoodMgr::Instance().GetFood(121, 7, 3), 10);
  EXPECT_EQ(LevelFoodMgr::Instance().GetFood(10, 7, 4), 0);
}

TEST_F(FoodTest, ADishNeedsItsWholeServingInStock) {
  Run(R"(set BaseData_Key {"Energy_Food":10,"FoodMax":100})");
  LaunchBare();
  // A stock of 10 covers dish 1 but not dish 3, and serving dish 1 empties it.
  EXPECT_TRUE(EnergyMgr::Instance().IsFullFood(1));
  EXPECT_FALSE(EnergyMgr::Instance().IsFullFood(3));
  EnergyMgr::Instance().ExpendFood(1);
  EXPECT_EQ(Economy().GetFood(), 0);
}

}  // namespace
}  // namespace simmer
