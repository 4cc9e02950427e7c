/*
 * Gives tests of customers and staff a shared fixture on top of the restaurant: it spawns
 * customers, reads their state, taps points of the hall and runs the game until a condition holds.
 * The restaurant has to be open before these helpers are used, as they go straight to its
 * managers.
 */
#pragma once

#include "drive/Expansion.h"
#include "engine/scene/Camera.h"
#include "people/customers/CharacterManager.h"
#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/staff/LaborerMgr.h"
#include "support/RestaurantTest.h"

namespace simmer {

/// The restaurant, with short ways to fill it and to wait for its people.
class PeopleTest : public RestaurantTest {
 protected:
  using State = GamePeopleAIState;

  static CharacterManager& Spawner() { return CharacterManager::Instance(); }
  static GamePeopleAI& Spawn() { return Spawner().InitCharacter().GetNode().Get<GamePeopleAI>(); }
  static State StateOf(const GamePeopleAI& customer) { return customer.mRunningLineType.Get(); }
  static void SetHotSale(bool on) {
    HotSellControl::Instance().NowActiveType.Set(on ? HotActiveType::HotTime : HotActiveType::None);
  }

  // The state is read anew through the reference at each check, so the customer has to stay in the
  // hall until it is reached.
  void Await(const GamePeopleAI& customer, State state) {
    game.WaitUntil([&] { return StateOf(customer) == state; }, "the customer's next state", 90);
  }
  void AwaitEmptyHall(double seconds = 90) {
    game.WaitUntil([] { return Spawner().mAllCharacter.empty(); }, "an empty hall", seconds);
  }

  // Goes from the world through the hall's camera to a screen point, so the tap lands right
  // whatever the screen's size.
  void TapInHall(Vec2 world) {
    Manager().isOnlyShowMainPanel = true;
    game.TapScreen(Manager().GetMainGame_Camera()->Get<Camera>().WorldToScreen(world));
  }

  /// Spawns customers, far enough apart that each finds the one before in the queue.
  std::vector<GamePeopleAI*> SpawnSeveral(int count) {
    // In order of spawning. The hall keeps the customers; these pointers are for looking at them
    // while they are there.
    std::vector<GamePeopleAI*> customers;
    for (int i = 0; i < count; ++i) {
      customers.push_back(&Spawn());
      game.Wait(2);
    }
    return customers;
  }
};

}  // namespace simmer
