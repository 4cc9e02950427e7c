#include "drive/SteadyPlayer.h"
#include "restaurant/GameDate.h"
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

INSTANTIATE_TEST_SUITE_P(Variants, SteadyPlayerTest, testing::Values(1, 2));

}  // namespace simmer
