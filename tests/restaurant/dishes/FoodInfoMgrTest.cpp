/*
 * Checks the dish menu from two sides that must agree: FoodInfoMgr, which holds the list of
 * dishes, and the static FoodData functions. A test starts a bare game, writes a dish through one
 * side and reads it back, in one case after relaunches that move the clock forward. The last test
 * adds FoodDevelopmentMgr, which reports a running research to a callback.
 */
#include "bridge/clock/GameClock.h"
#include "restaurant/dishes/FoodDevelopmentMgr.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

class FoodInfoMgrTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }
  static FoodInfoMgr& Menu() { return FoodInfoMgr::Instance(); }
};

TEST_F(FoodInfoMgrTest, ANewPlayerOwnsTheCheapestOfARisingIllustratedMenu) {
  double price = 0;
  for (FoodLookInfo* dish : Menu().GetAllInfo()) {
    EXPECT_EQ(dish->IsCanUse, dish->ID == 1);
    // std::exchange returns the previous price while storing this one, so each dish has to cost
    // more than the one before it, and the first more than 0.
    EXPECT_GT(dish->Price, std::exchange(price, dish->Price)) << dish->Name;
    EXPECT_TRUE(dish->GetSprite()) << dish->Name;
  }
  EXPECT_THAT(FoodData::UsableIds(), testing::ElementsAre(1));
}

TEST_F(FoodInfoMgrTest, LevelsScaleThePriceAndTheNextUpgrade) {
  FoodLookInfo dish;
  dish.Price = 40;
  dish.NeedCoins = 1000;
  // Each level adds half the base price: 40, 60, 80. The upgrade costs 1.5 times NeedCoins at
  // level 1 and twice at level 2; 0 at level 3 means there is no further level.
  for (const auto& [lv, price, upgrade] : {std::tuple(1, 40, 1500), {2, 60, 2000}, {3, 80, 0}}) {
    dish.Lv = lv;
    EXPECT_EQ(dish.GetPrice(), price);
    EXPECT_EQ(dish.GetNextLvNeedCoins(), upgrade);
  }
}

TEST_F(FoodInfoMgrTest, ResearchGoesOnWhileTheGameIsClosed) {
  FoodData::UpdateData(5, 2, true, FoodData::GetNowTime(), 300);
  Relaunch(120.4);
  int left = 0;
  EXPECT_FALSE(FoodData::GetInfo(5, left)->IsCanUse);
  // Of 300 s, 120.4 s have passed; the 179.6 s left are cut to 179, not rounded.
  EXPECT_EQ(left, 179);

  // Both absences add up to 300.4 s, just enough for the research.
  Relaunch(180);
  EXPECT_THAT(FoodData::UsableIds(), testing::ElementsAre(1, 5));
  EXPECT_EQ(Menu().GetInfo(5).Lv, 1);
}

TEST_F(FoodInfoMgrTest, TheDearestDishIsFoundWhateverTheOrderOfResearch) {
  // Dish 4 is entered later and at a higher level, so picking by either would wrongly give 4.
  // Level 2 makes dish 7 cost 1.5 times its base.
  Menu().SetDataInfo(7, 2, true, true);
  Menu().SetDataInfo(4, 3, true, true);
  EXPECT_EQ(FoodData::FoodMaxInfo().ID, 7);
  EXPECT_EQ(FoodData::FoodMaxPrice(), Menu().GetInfo(7).Price * 1.5);
}

TEST_F(FoodInfoMgrTest, ACountdownKeepsItsFirstCallbackAndEndsWithTheResearch) {
  GameClock::Init(GameUseTime::ServerTime);
  FoodData::UpdateData(2, 1, true, FoodData::GetNowTime(), 3);
  std::vector<std::pair<int, bool>> calls;
  FoodDevelopmentMgr::Instance().AddDevelopmentEvent(
      2, [&](int left, bool done) { calls.emplace_back(left, done); });
  // A second callback for the same dish must not replace the first or run beside it.
  FoodDevelopmentMgr::Instance().AddDevelopmentEvent(2, [](int, bool) { ADD_FAILURE(); });
  game.Wait(6);
  ASSERT_GT(calls.size(), 2u);
  EXPECT_EQ(calls.front(), std::pair(2, false));
  EXPECT_EQ(calls.back(), std::pair(0, true));
  // The wait runs well past the 3 s of research, so a repeated end report would be counted here.
  EXPECT_EQ(std::ranges::count(calls, calls.back()), 1);
}

}  // namespace

}  // namespace simmer
