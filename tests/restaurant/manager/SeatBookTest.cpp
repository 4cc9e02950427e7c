/*
 * Checks which seats are offered and how customers fill them. Two books must agree on a seat: the
 * manager's, where unlocking a Seat fitment opens a table, and DeskData, which grows through
 * AddDesk. The restaurant starts with one table of two seats, and the tests open another in one
 * book or in both.
 */
#include "engine/scene/Node.h"
#include "people/customers/CharacterManager.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/seats/DeskData.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

class SeatBookTest : public RestaurantTest {
 protected:
  /// In variant 2 a diner stays until the player takes the order.
  SeatBookTest() { game.options.settings.variant = 2; }

  static int Seated() {
    return std::ranges::count(Manager().GetDic_seatinfo(), true, &SeatBook::Seat::isUse);
  }
};

TEST_F(SeatBookTest, OnlyUnlockedDesksOfferSeats) {
  OpenRestaurant();
  Node* seat = nullptr;
  Manager().UpdateSeatState(0, true);
  // There is no seat 99; the call must change nothing.
  Manager().UpdateSeatState(99, true);
  ASSERT_TRUE(Manager().IsHaveNullSeat(seat));
  EXPECT_EQ(seat->Parent()->name, "seat2");
  Manager().UpdateSeatState(1, true);
  EXPECT_FALSE(Manager().IsHaveNullSeat(seat));

  FitmentControl::Instance().Unlock(FitymentType::Seat, 3, 1);
  ASSERT_TRUE(Manager().IsHaveNullSeat(seat));
  // With two seats a table and entries counted from 0, table 3 begins at entry 4. Table 2 is still
  // locked, so entries 2 and 3 are passed over.
  EXPECT_EQ(seat, Manager().GetDic_seatinfo()[4].seat);
}

TEST_F(SeatBookTest, CustomersAreSeatedOnlyWhileBothBooksHaveTheSameSeatFree) {
  OpenRestaurant();
  AttractSystem::Instance().AttractState.Set(AttractSystem::AttractInfoState::AttractIng);
  game.Wait(25);
  EXPECT_EQ(Seated(), 2);
  EXPECT_FALSE(CharacterManager::Instance().linUp.empty());

  // Only the manager's book gains the table here, so the queue keeps waiting; AddDesk brings
  // DeskData level and two more sit down.
  FitmentControl::Instance().Unlock(FitymentType::Seat, 2, 1);
  game.Wait(5);
  EXPECT_EQ(Seated(), 2);
  DeskData::AddDesk(1);
  game.Wait(10);
  EXPECT_EQ(Seated(), 4);
}

TEST_F(SeatBookTest, NobodyWalksStraightToATableThatIsStillLocked) {
  OpenRestaurant();
  // The opposite case: DeskData has the second table while its fitment is still locked.
  DeskData::AddDesk(1);
  AttractSystem::Instance().AttractState.Set(AttractSystem::AttractInfoState::AttractIng);
  game.Wait(25);
  EXPECT_EQ(Seated(), 2);
}

}  // namespace
}  // namespace simmer
