/*
 * Checks popularity: reaching a grade opens a panel with a coin offer, variants 2 and 3 earn none,
 * and lookups turn an amount or a level into its grade or requirement.
 */
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

using PopularityTest = RestaurantTest;

TEST_F(PopularityTest, ReachingAGradeOffersCoinsAndTheTopGradeNoMore) {
  OpenRestaurant();
  Economy().AddPopular(29);
  EXPECT_FALSE(IsShowing("PopLvUpPanel"));
  // The first grade starts at 30, so 29 stays quiet and one more opens the panel.
  Economy().AddPopular(1);
  Run("until PopLvUpPanel\ntap PopLvUpPanel/VideoBtn");
  EXPECT_EQ(Economy().GameCoin.Get(), 2000 + 800);

  Economy().AddPopular(10'000);
  // GetBtn closes the panel without paying, so the coins remain at 2800.
  Run("until PopLvUpPanel\ntap PopLvUpPanel/GetBtn");
  // Past the top grade there is nothing left to reach, and no panel may open.
  Economy().AddPopular(50);
  game.Wait(0.5);
  EXPECT_FALSE(IsShowing("PopLvUpPanel"));
  EXPECT_EQ(Economy().GameCoin.Get(), 2000 + 800);
}

TEST_F(PopularityTest, OnlyVariantOneEarnsIt) {
  for (const int variant : {2, 3}) {
    game.options.settings.variant = variant;
    LaunchBare();
    Economy().AddPopular(500);
    EXPECT_EQ(Economy().GamePopupopular.Get(), 0);
    // Each variant needs its own launch, so the game is closed before the next round.
    game.Quit();
  }
}

TEST_F(PopularityTest, GradesAndLevelRequirementsAreLookedUp) {
  LaunchBare();
  int next = 0;
  EXPECT_EQ(Manager().GetTitle(30, next), "人气LV:1");
  EXPECT_EQ(next, 80);
  EXPECT_EQ(Manager().GetTitle(99'999, next), "人气LV:12");
  // Past the last grade there is no next threshold, marked by -1, and GetNextLvConfig falls back
  // to the entry with ID 1.
  EXPECT_EQ(next, -1);
  EXPECT_EQ(Manager().GetNextLvConfig(30).ID, 3);
  EXPECT_EQ(Manager().GetNextLvConfig(99'999).ID, 1);

  EXPECT_EQ(Manager().GetLevelNeedPopu(10), 0);
  EXPECT_EQ(Manager().GetLevelNeedPopu(200), 1200);
  // Level 201 has the same requirement as level 51.
  EXPECT_EQ(Manager().GetLevelNeedPopu(201), Manager().GetLevelNeedPopu(51));
  EXPECT_EQ(Manager().GetLevelNeedPopu(999), 0);
}

}  // namespace
}  // namespace simmer
