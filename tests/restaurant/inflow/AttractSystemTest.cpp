/*
 * Checks the two allowances for attracting customers: charges, which grow back with time even
 * while the game is closed, and a daily quota that only a new day refills.
 */
#include "restaurant/inflow/AttractSystem.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class AttractSystemTest : public RestaurantTest {
 protected:
  static AttractSystem& Charges() { return AttractSystem::Instance(); }
};

TEST_F(AttractSystemTest, ChargesComeBackOnTheirOwnBeatAndWhileAway) {
  OpenRestaurant();
  // Time spent at full charges must not count: the beat starts with the spending, so the first
  // charge is back after 10 s, not after 1.
  game.Wait(19);
  for (int call = 0; call < 10; ++call) EXPECT_TRUE(Charges().Expend(1));
  EXPECT_FALSE(Charges().Expend(1));
  game.Wait(5);
  EXPECT_EQ(Charges().RecoverTime.Get(), 5);
  game.Wait(5.5);
  EXPECT_EQ(Charges().Remains.Get(), 1);
  EXPECT_EQ(Charges().RecoverTime.Get(), 0);

  // Starting from 1 charge, 95 s away add 3. Two absences of 25 s add nothing, even together; a
  // clock set back takes nothing, and a long absence stops at 10.
  const struct {
    double away;
    int charges;
  } returns[] = {{95, 4}, {25, 4}, {25, 4}, {-600, 4}, {3000, 10}};
  for (const auto& r : returns) {
    Relaunch(r.away);
    EXPECT_EQ(Charges().Remains.Get(), r.charges) << r.away;
  }
}

TEST_F(AttractSystemTest, EachDayHasFifteenQuickAttractions) {
  OpenRestaurant();
  EXPECT_TRUE(Charges().ExpendDayRemains(15));
  Relaunch();
  EXPECT_FALSE(Charges().ExpendDayRemains(1));
  Relaunch(kDay);
  EXPECT_EQ(Charges().GetAttractInfo.dayRemains, 15);
}

}  // namespace
}  // namespace simmer
