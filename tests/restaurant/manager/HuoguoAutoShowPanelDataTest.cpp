/*
 * Checks that each dish milestone can be taken once and stays used after a relaunch.
 */
#include "restaurant/dishes/FoodData.h"
#include "restaurant/manager/HuoguoAutoShowPanelData.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using DishMilestoneTest = RestaurantTest;

// Takes milestones until none is left and returns their number; the limit of 10 stops a milestone
// that never runs out from hanging the test.
int TakeMilestones() {
  int count = 0;
  while (count < 10 && HuoguoAutoShowPanelData::Instance().TakeMilestone()) ++count;
  return count;
}

TEST_F(DishMilestoneTest, EachIsUsedOnce) {
  LaunchBare();
  EXPECT_EQ(TakeMilestones(), 0);
  FoodData::SetData(2, 1, true, false);
  EXPECT_EQ(TakeMilestones(), 1);
  for (const int dish : {1, 2, 3}) FoodData::SetData(dish, 3, true, true);
  EXPECT_EQ(TakeMilestones(), 2);
  Relaunch();
  EXPECT_EQ(TakeMilestones(), 0);
}

}  // namespace
}  // namespace simmer
