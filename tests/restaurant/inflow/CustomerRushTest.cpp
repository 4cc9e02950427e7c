/*
 * Checks when a rush of customers ends, for both ways of starting one: an attract run and a booked
 * evening. StartRush hands CustomerRush a callback that counts each guest and occupies the door
 * for a while, shuts normal entry and starts the chosen kind. The tests then step the clock to
 * either side of the expected end and ask IsOn.
 */
#include "restaurant/inflow/AttractSystem.h"
#include "restaurant/inflow/CustomerRush.h"
#include "restaurant/inflow/SpecialEventSystem.h"
#include "support/RestaurantTest.h"

namespace simmer {
namespace {

enum class Rush { AttractRun, BookedEvening };

// GoogleTest finds this function by its argument type, and PrintToStringParamName makes the test's
// name from it, so the output must be letters, digits or underscores.
void PrintTo(Rush rush, std::ostream* out) {
  *out << (rush == Rush::AttractRun ? "AttractRun" : "BookedEvening");
}

class CustomerRushTest : public RestaurantTest, public testing::WithParamInterface<Rush> {
 protected:
  /// Each guest stands at the door for that long.
  void StartRush(float secondsAtDoor) {
    CustomerRush::Instance().Begin([=, this] {
      ++guests_;
      Economy().SetEnterClient(true, 1);
      Economy().After(secondsAtDoor, [] { Economy().SetEnterClient(false, 1); });
    });
    Economy().SetClientIsCanEnter(false);
    if (GetParam() == Rush::BookedEvening) return SpecialEventSystem::Instance().BaochangLogic();
    AttractSystem::Instance().AttractState.Set(AttractSystem::AttractInfoState::AttractIng);
  }

  // Also checks that the door admits ordinary clients exactly when no rush is on, so each call
  // tests both flags together.
  static bool IsOn() {
    const bool on = AttractSystem::Instance().IsAttracting() || SpecialEventSystem::Instance().IsBookedOut();
    EXPECT_NE(on, Economy().Data().ClientIsCanEnter);
    return on;
  }

  static int AtDoor() {
    const BaseData& door = Economy().Data();
    return door.EnterClient + door.AttractClient + door.AdminClient;
  }

  int guests_ = 0;
};

TEST_P(CustomerRushTest, AnEmptyDoorDoesNotEndItBeforeTheFifteenthGuestIsThrough) {
  LaunchBare();
  StartRush(2);
  // Fifteen guests of 2 s each fill only 30 of these seconds, so the door is empty in between and
  // the rush must go on regardless.
  game.Wait(43.5);
  EXPECT_TRUE(IsOn());
  game.Wait(1);
  EXPECT_FALSE(IsOn());
  game.Wait(10);
  // Ten more seconds must not bring a sixteenth guest.
  EXPECT_EQ(guests_, 15);
}

TEST_P(CustomerRushTest, GuestsWhoLingerDoNotKeepTheDoorShut) {
  LaunchBare();
  StartRush(200);
  // At 200 s each, guests are still at the door when the rush ends, about 180 s in; the last check
  // gives them time to leave.
  game.Wait(179);
  EXPECT_TRUE(IsOn());
  game.Wait(2);
  EXPECT_FALSE(IsOn());
  game.Wait(70);
  EXPECT_EQ(AtDoor(), 0);
}

INSTANTIATE_TEST_SUITE_P(, CustomerRushTest, testing::Values(Rush::AttractRun, Rush::BookedEvening),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace simmer
