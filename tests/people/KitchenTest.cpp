/*
 * Sends orders to the cooks and checks in which order dishes come out and when a cook is free
 * again. An order is known by its client node, so bare nodes stand in for customers. Taking a
 * finished dish removes it, which is why two equal calls in a row give the first and then the
 * second client.
 */
#include "people/PeopleTest.h"
#include "people/kitchen/CookingMgr.h"
#include "people/kitchen/DishPointControl.h"

namespace simmer {
namespace {

/// The kitchen on its own: without waiters, cooked dishes stay on the counter.
class KitchenTest : public PeopleTest {
 protected:
  void SetUp() override {
    OpenRestaurant();
    for (WaiterControl* waiter : WaiterManager::Instance().waiterControl) waiter->GetNode().Destroy();
    // The waiters are gone only after a frame; until then one could still carry a dish off.
    game.Frame();
  }

  static CookingMgr& Kitchen() { return CookingMgr::Instance(); }
  static Node& Order(std::string_view name) {
    Node& client = Scenes().Root().AddChild(std::string(name));
    Kitchen().AddCookingInfo(CookingList::One, client);
    return client;
  }
  static CookerState StateOf(std::string_view cook) {
    return Scenes().At(cook).Get<CookerControl>().cookerState.Get();
  }
};

TEST_F(KitchenTest, OneCookTakesTheOrdersOldestFirst) {
  const Node& first = Order("first");
  const Node& second = Order("second");
  game.WaitUntil([] { return Kitchen().IsHaveCookedFood(); }, "the first dish");
  EXPECT_EQ(Kitchen().nowCustomer(), &first);
  // The cook must turn to the waiting order within two seconds of finishing the first.
  game.WaitUntil([] { return Kitchen().NeedCookings() == 0; }, "the second order taken", 2);
  EXPECT_EQ(StateOf("Cook1"), CookerState::Cooker_CookIng);

  game.Wait(9);
  EXPECT_EQ(Kitchen().GetCookedfoodInfo().client, &first);
  EXPECT_EQ(Kitchen().GetCookedfoodInfo().client, &second);
  EXPECT_EQ(StateOf("Cook1"), CookerState::Cooker_Wait);
}

TEST_F(KitchenTest, ADishWithoutRoomOnTheCounterWaitsAndItsCookIsFreeAgain) {
  // Raises the staff to two cooks, and ShowCooker brings Cook2 into the hall.
  CookerManger::Instance().UpdataPower(2, 8);
  CookerManger::Instance().ShowCooker();
  DishPointControl& counter = DishPointControl::Instance();
  // Counting from 1 leaves exactly one seat free for the two dishes.
  for (size_t taken = 1; taken < counter.AllHotpotItems.size(); ++taken) counter.UseSeat();
  Order("first");
  Order("second");
  game.Wait(10);
  EXPECT_FALSE(counter.IsHaveNullSeat());
  // The second dish is held here, and its cook must not be held with it.
  EXPECT_NE(Kitchen().DishPoint(), nullptr);
  EXPECT_EQ(StateOf("Cook1"), CookerState::Cooker_Wait);
  EXPECT_EQ(StateOf("Cook2"), CookerState::Cooker_Wait);
  EXPECT_EQ(Kitchen().GetCookedfoodInfo().client->name, "first");
  EXPECT_EQ(Kitchen().GetCookedfoodInfo().client->name, "second");
}

}  // namespace
}  // namespace simmer
