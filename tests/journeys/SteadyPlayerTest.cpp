#include "drive/SteadyPlayer.h"
#include "restaurant/GameDate.h"
#include "restaurant/inflow/AttractSystem.h"
#include "support/GameTest.h"

namespace simmer {

/// Guards the price curve, in the variants that serve meals. `play` in simmer-drive is the long form.
class SteadyPlayerTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SteadyPlayerTest, ANewPlayerKeepsBuyingAndNeverStalls) {
  game.options.settings.variant = GetParam();
  Launch();
  SteadyPlayer player(game);
  player.Play(10 * 60);

  EXPECT_GE(player.purchases, 19);
  EXPECT_LE(player.purchases, 30) << "the first minutes use up the shop";
  EXPECT_LT(player.longestSaving, 120);
  EXPECT_LT(player.secondsWithoutFood, 30);
  EXPECT_EQ(player.refusals, 0);
  EXPECT_GE(GameDate::Instance().GetPlayingLevel(), 5);
}

// Once the day's quick attractions are spent, its panel's video button is off, and only its close takes a
// tap.
TEST_P(SteadyPlayerTest, APlayerWithNoQuickAttractionsLeftClosesItsOffer) {
  game.options.settings.variant = GetParam();
  Launch();
  Run("until MainPanel");
  AttractSystem& attraction = AttractSystem::Instance();
  attraction.GetAttractInfo.dayRemains = 0;
  attraction.UpdateDayData(0);
  Run("open QuickAttractCustomers\nuntil QuickAttractCustomers");
  SteadyPlayer player(game);
  player.Play(60);
  EXPECT_THAT(Run("panels"), testing::Not(testing::HasSubstr("QuickAttractCustomers")));
}

INSTANTIATE_TEST_SUITE_P(Variants, SteadyPlayerTest, testing::Values(1, 2));

}  // namespace simmer
