/*
 * Checks the timed sale: its star meter, its music, its daily limits and what a new day restores.
 * HotActive starts a sale, and Reopen shows which values are saved.
 */
#include "restaurant/boosts/HotSellControl.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class HotSellControlTest : public RestaurantTest {
 protected:
  static HotSellControl& Sale() { return HotSellControl::Instance(); }
};

TEST_F(HotSellControlTest, ASaleRunsHalfAMinuteToItsOwnMusic) {
  OpenRestaurant();
  // One star more than the meter holds; the eleventh is dropped.
  for (int star = 0; star < 11; ++star) Sale().AddHotSellFill(1);
  EXPECT_EQ(Sale().mData.hotSellFill, 10);
  EXPECT_TRUE(Sale().fillEffect.IsLit());

  Sale().HotActive();
  Sale().AddHotSellNums(1);
  EXPECT_FALSE(Sale().fillEffect.IsLit());
  // The two waits lie on either side of the thirtieth second.
  game.Wait(29.9);
  EXPECT_EQ(game.audio.music, "sailing_time_bgm");
  game.Wait(0.3);
  EXPECT_EQ(game.audio.music, "main_restaurant_bgm");
  Run("until HotSellAwardPanel 1");
}

TEST_F(HotSellControlTest, ANewDayRestoresStartsAndPayoutsAndKeepsTheMeter) {
  OpenRestaurant();
  for (int sale = 0; sale < 3; ++sale) Sale().HotActive();
  Sale().AddHotSellNums(3);
  Sale().UseDayDoubleNums(2);
  Sale().AddHotSellFill(4);

  Reopen();
  // Three sales used up the day's starts, and a refused start must not call its action.
  Sale().HotActive("", [](bool) { FAIL(); });
  EXPECT_FALSE(Sale().IsHotTime());
  // Two of the three payouts are spent, and reopening does not return them.
  EXPECT_EQ(Sale().mData.daydoubleNum, 1);

  Reopen(kDay);
  EXPECT_EQ(Sale().mData.Day_Remain_hot, 3);
  EXPECT_EQ(Sale().mData.daydoubleNum, 3);
  EXPECT_EQ(Sale().mData.hotSellFill, 4);
  EXPECT_EQ(Sale().mData.targetSellFill, 20);
}

}  // namespace
}  // namespace simmer
