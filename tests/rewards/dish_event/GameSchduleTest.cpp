/*
 * Plays the dish event from the hall: dishes are raised directly in the restaurant's data, then
 * claimed by taps, and the panel's texts are read. Other tests set the clock to check when the
 * event closes, and fix the number of finishers that its pool line shows.
 */
#include "engine/App.h"
#include "engine/AppServices.h"
#include "engine/core/Random.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "rewards/EventsFixture.h"
#include "rewards/dish_event/GameSchduleMgr.h"

namespace simmer {
namespace {

using GameSchduleTest = EventsFixture;

void RaiseDish(int id, int level) { FoodInfoMgr::Instance().SetDataInfo(id, level, true, true); }

TEST_F(GameSchduleTest, EveryDishAtItsTopLevelFillsTheBarAndPaysNothing) {
  EnterHall();
  RaiseDish(1, 2);
  RaiseDish(2, 3);
  const double coins = Coins();
  Tap("GameShrebtn");
  // Level 2 of 3 is 66.67 percent, shown with the fraction dropped.
  EXPECT_EQ(TextOf("Dish1/SliderText"), "66%");
  EXPECT_FALSE(IsVisible("Dish1/GetBtn"));
  Tap("Dish2/GetBtn");
  EXPECT_EQ(Scenes().At("GameSchdulePanel/Content").Children().back()->name, "Dish2");

  ReturnToHall();
  for (const FoodLookInfo* dish : FoodInfoMgr::Instance().GetAllInfo()) RaiseDish(dish->ID, 3);
  Tap("GameShrebtn");
  EXPECT_FALSE(IsVisible("Dish2/GetBtn"));
  for (const FoodLookInfo* dish : FoodInfoMgr::Instance().GetAllInfo()) {
    // Dish 2 was claimed before the relaunch, so its button is gone.
    if (dish->ID != 2) Tap(fmt::format("Dish{}/GetBtn", dish->ID));
  }
  EXPECT_EQ(TextOf("GameSchdulePanel/MSliderControl/SliderText"), "100%");
  EXPECT_EQ(Coins(), coins);
}

TEST_F(GameSchduleTest, ClosesAtTheSeventhMidnightAndSharesThePoolInWholeYuan) {
  // Six days and ten and a half minutes remain to the closing midnight, shown as 10 minutes. The
  // later return, 6 days and 11 minutes on, falls just after it.
  game.clock.Set(DateTime(2026, 3, 2, 23, 49, 30));
  EnterHall();
  // Stores the number of finishers beforehand, so that the line doesn't depend on chance.
  Prefs().SetInt("GuafenInfo_key", 30);
  Tap("GameShrebtn");
  EXPECT_EQ(TextOf("GameSchdulePanel/RemainTime"), "活动剩余时间:6天0时10分");
  EXPECT_EQ(TextOf("GuafenDir"), "当前已有30人集满,每人可瓜分<color=#ffd431>33333</color>元");

  ReturnToHall(6 * kDay + 11 * 60);
  EXPECT_EQ(GameSchdule::GameSchduleMgr::Instance().RemainTime(), "0天0时0分");
  EXPECT_FALSE(IsVisible("GameShrebtn"));
}

TEST_F(GameSchduleTest, AnEmptyPoolLineDividesByNobody) {
  EnterHall();
  // Looks for a seed whose first draw from this range is 0, so that opening the panel yields no
  // finishers. The text must then leave out the share instead of dividing by zero.
  std::uint64_t seed = 1;
  while (Random(seed).Range(0, 50) != 0) ++seed;
  App::Current().chance = Random(seed);
  Tap("GameShrebtn");
  EXPECT_EQ(Prefs().GetInt("GuafenInfo_key"), 0);
  EXPECT_EQ(TextOf("GuafenDir"), "当前还没有人集满");
}

}  // namespace
}  // namespace simmer
