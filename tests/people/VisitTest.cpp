/*
 * Follows customers from the door to the till and checks states, money, food and seats on the way.
 * Most tests open the restaurant, spawn a customer and await a state, then change one condition,
 * such as empty stores, an early pot or a hot sale, and see where the visit goes from there. The
 * variant is set before the restaurant opens. Tests that relaunch the game look everything up
 * again afterwards, since the people in the hall are then built from the save.
 */
#include "config/ConfigGetMgr.h"
#include "people/PeopleTest.h"
#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/kitchen/CookingMgr.h"
#include "people/staff/WaiterControl.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "rewards/capsule/OrderSystem.h"
#include "screens/dialogs/HotSellTakings.h"

namespace simmer {
namespace {

using enum GamePeopleAIState;
using VisitTest = PeopleTest;

// Finds the menu through the customer's node, so it is read while the visit is still going on. The
// tip is not in it: callers add ClientTip to get the whole bill.
double PriceOf(const GamePeopleAI& customer) {
  return ClientClickFoodMgr::Instance().GetClientFoodMenu(customer.GetNode())->Prices;
}

TEST_F(VisitTest, AWaiterSeesACustomerThroughTheWholeMeal) {
  OpenRestaurant();
  game.Wait(2);
  // Both are noted before the customer comes, as the later checks compare against them.
  const double coins = Economy().Data().Coin;
  const int food = Economy().GetFood();
  Spawner().GetCustomer();
  // Gives the customer time to be listed in `allPeople`; `at(0)` throws if nobody is there yet.
  game.Wait(0.6);
  GamePeopleAI& customer = *Spawner().allPeople.at(0);
  std::vector<State> steps;
  // Records every state from here on, including short ones that polling would miss. The list is
  // captured by reference, so it has to outlive the visit.
  customer.mRunningLineType.OnChange(customer, [&](State state) { steps.push_back(state); });

  Await(customer, EatTingArea_Enter);
  game.Wait(0.1);
  EXPECT_EQ(Scenes().At("Usher1").Get<Rig>("WelComeSpineObj").Animation(), "Bow");
  Await(customer, EatTingArea_Eat);
  EXPECT_LT(Economy().GetFood(), food);
  EXPECT_TRUE(Scenes().At("Desk1/seat1/dishPos").IsActive());
  EXPECT_LT(Distance(customer.GetNode().Position(), Scenes().At("Desk1/seat1/seatPoint").Position()), 0.01f);
  // Read during the meal, before the customer pays and leaves.
  const double bill = PriceOf(customer) + Manager().ClientTip;
  AwaitEmptyHall();

  // Neither the order nor further states matter to this matcher; it only asks that each of these
  // was passed through.
  EXPECT_THAT(steps, testing::IsSupersetOf({WaitArea_LineUp, EatTingArea_Order, EatTingArea_OrderIng,
                                            Seasoning_Stay, EatTingArea_Eat, CheckOutArea_Stay, Eat_End}));
  EXPECT_DOUBLE_EQ(Economy().Data().Coin, coins + bill);
  // One coin on the desk for each full ten of the bill: 57 would give 5.
  EXPECT_EQ(Economy().GetCashierDeskCoins(), std::trunc(bill / 10));
  EXPECT_EQ(Economy().Data().EnterClient, 0);
  EXPECT_TRUE(DeskControl::Instance().GetSeatState(0));
  EXPECT_FALSE(Scenes().At("Desk1/seat1/dishPos").IsActive());
  // The next customer is the very same object, so one who has left is reused and must come back
  // with a clean state.
  EXPECT_EQ(&Spawn(), &customer);
}

// He stands close beside a diner whose bubble shows her dish, at either seat of a table.
TEST_F(VisitTest, AWaitersLinesNeverCoverTheDishesOfTheDinersHeServes) {
  OpenRestaurant();
  const std::vector<GamePeopleAI*> diners = SpawnSeveral(2);
  TalkBox& waiter = Scenes().At("Waiter1").Get<WaiterControl>().GetTalkBox();
  int framesSpeaking = 0;
  // The condition does the checking itself: the rectangles are compared each time it is polled,
  // until both diners have `isDrop` set.
  game.WaitUntil(
      [&] {
        if (waiter.talkObj->IsActive()) {
          ++framesSpeaking;
          for (GamePeopleAI* diner : diners) {
            const Node& dish = *diner->GetTalkBox().dishObj;
            if (!dish.IsActive()) continue;
            EXPECT_FALSE(waiter.talkBody->WorldRect().Overlaps(dish.Child(0).WorldRect()))
                << "the dish of the diner at seat " << diner->num;
          }
        }
        return std::ranges::all_of(diners, [](const GamePeopleAI* diner) { return diner->isDrop; });
      },
      "both diners back from the sauce bar", 90);
  // Without this the test would also pass if the waiter had never said a word.
  EXPECT_GT(framesSpeaking, 0);
}

TEST_F(VisitTest, AnOrderWaitsForFood) {
  OpenRestaurant();
  Economy().AddFood(-Economy().GetFood());
  const GamePeopleAI& customer = Spawn();
  game.Wait(25);
  EXPECT_EQ(StateOf(customer), EatTingArea_Order);
  // The order is already counted while it waits for food.
  EXPECT_EQ(OrderSystem::Instance().mdata.nowCustomer, 1);
  EXPECT_EQ(Manager().GameFoodState.Get(), MainGameMgr::FoodState::No);
  Economy().AddFood(50);
  Await(customer, EatTingArea_Eat);
}

TEST_F(VisitTest, APotServedDuringTheSauceTripIsEatenAfterIt) {
  OpenRestaurant();
  GamePeopleAI& customer = Spawn();
  Await(customer, Seasoning_Stay);
  // Called by hand while the diner is away, so the pot arrives early. The state turns to waiting
  // at once, but eating may begin only after the trip, which `isDrop` proves.
  customer.Serve();
  EXPECT_EQ(StateOf(customer), EatTingArea_Waiting);
  Await(customer, EatTingArea_Eat);
  EXPECT_TRUE(customer.isDrop);
}

TEST_F(VisitTest, InVariantThreeDinersStayAndOnlyTheHeadOfTheQueueLosesPatience) {
  game.options.settings.variant = 3;
  OpenRestaurant();
  // Of the nine, 0 and 1 take the two seats, 2 to 7 fill the six places of the queue, and 8 finds
  // it full.
  const auto customers = SpawnSeveral(9);
  EXPECT_FALSE(Spawner().IsCanEnterLinUp());
  game.Wait(5);
  EXPECT_FALSE(customers[8]->IsLive()) << "the seventh in the queue is turned away";
  EXPECT_EQ(Economy().Data().EnterClient, 6);

  // Once 2 gives up, 3 becomes the head and only then starts to lose patience.
  Await(*customers[2], WaitArea_Leave);
  Await(*customers[3], WaitArea_Pause);
  // One second short of the limit, so 3 must still be there although it has been in the queue much
  // longer than that. Time spent behind the head does not count.
  game.Wait(ConfigGetMgr::Instance().mConfig()->CustomerWaitMaxTime - 1);
  EXPECT_FALSE(customers[2]->IsLive());
  EXPECT_EQ(StateOf(*customers[3]), WaitArea_Pause);
  EXPECT_EQ(StateOf(*customers[4]), WaitArea_LineUp);
  EXPECT_EQ(StateOf(*customers[0]), EatTingArea_Order);
  EXPECT_EQ(ClientCallMgr::Instance().ClientCalls(), 2);
  EXPECT_TRUE(Spawner().IsCanEnterLinUp());
}

TEST_F(VisitTest, ABoostDoublesTheBillAndAHotSaleKeepsItBack) {
  OpenRestaurant();
  const double coins = Economy().Data().Coin;
  const GamePeopleAI& customer = Spawn();
  Await(customer, CheckOutArea_Enter);
  // Taken before the boost starts, so it is the plain bill that the takings are compared with.
  const double bill = PriceOf(customer) + Manager().ClientTip;
  Await(customer, CheckOutArea_Stay);
  // Switched on only when the customer is already at the till, so the doubling has to happen at
  // payment.
  ActivitySystem::Instance().NowActiveType.Set(ActivitySystem::ActiveType::EarnTime);
  SetHotSale(true);
  Await(customer, CheckOutArea_OnExit);
  EXPECT_DOUBLE_EQ(HotSellTakings::Instance().hotSellMoney(), 2 * bill);
  // The whole sum is held in the takings; not even the plain bill reaches the purse.
  EXPECT_EQ(Economy().Data().Coin, coins);
}

TEST_F(VisitTest, InVariantTwoATapOrdersAndALingeringDinerIsBackAfterARelaunch) {
  game.options.settings.variant = 2;
  OpenRestaurant();
  // Makes the coming meal the twelfth, the one after which the diner lingers with a red envelope.
  Economy().Data().CheckPeoples = 11;
  Economy().AddFood(-Economy().GetFood());
  GamePeopleAI& customer = Spawn();
  Await(customer, EatTingArea_Order);
  game.Wait(5);
  // With the stores empty, the first tap opens the food panel instead of ordering. Taking food
  // there does not place the order either, so a second tap is needed.
  game.Tap(customer.GetTalkBox().ClickArea->GetNode());
  Run("until FoodNoEnoughPanel\nwait 0.5\ntap FoodNoEnoughPanel/VideoBtn_Button\nwait 1");
  EXPECT_EQ(StateOf(customer), EatTingArea_Order);
  game.Tap(customer.GetTalkBox().ClickArea->GetNode());
  EXPECT_EQ(StateOf(customer), Seasoning_Enter);
  game.WaitUntil([&] { return customer.GetTalkBox().isShowingRedTalk; }, "the red envelope", 60);
  // The tuple holds copies, not references, so the look can still be compared after the relaunch,
  // when `customer` is no longer used.
  const auto lookOf = [](const GamePeopleAI& diner) {
    return std::tuple(diner.spineObj.spine->SkipID, diner.spineObj.spine->SkipType,
                      diner.spineObj.mObj->Scale(), diner.GetNode().Position());
  };
  const auto look = lookOf(customer);
  const std::string label = customer.GetTalkBox().RedDir->GetText();

  Reopen();
  // Counted in the save as the meal ended, or the next meal would be the twelfth again.
  EXPECT_EQ(Economy().Data().CheckPeoples, 12);
  GamePeopleAI& diner = Spawner().mAllCharacter.at(0)->GetNode().Get<GamePeopleAI>();
  EXPECT_EQ(lookOf(diner), look);
  EXPECT_EQ(diner.GetTalkBox().RedDir->GetText(), label);
  // The lingering diner still occupies the seat after the relaunch.
  EXPECT_FALSE(DeskControl::Instance().GetSeatState(0));
  const double coins = Economy().Data().Coin;
  game.Tap(diner.GetTalkBox().RedTalkBtn->GetNode());
  Run("until OpenRedPopup3\nwait 1\ntap OpenRedPopup3/btnOpen");
  AwaitEmptyHall();
  EXPECT_GT(Economy().Data().Coin, coins);
  // With the envelope opened and the diner gone, a further relaunch must not bring the diner back.
  Reopen();
  EXPECT_TRUE(Spawner().mAllCharacter.empty());
}

TEST_F(VisitTest, SavedStaffAreAtWorkAfterARelaunch) {
  OpenRestaurant();
  EXPECT_FALSE(Scenes().At("Waiter2").IsActive());
  ExpandRestaurant();
  EXPECT_FLOAT_EQ(Scenes().At("Cook1").Get<CookerControl>().CookTime, 8);
  // The staff bought by ExpandRestaurant must come back from the save alone, as nothing is
  // expanded again.
  Reopen();
  EXPECT_TRUE(Scenes().At("Waiter3").IsActive());
  EXPECT_TRUE(Scenes().At("Cook4").IsActive());
  // A hot sale speeds up restored staff too: the cook's time falls from 8 to 2.5.
  SetHotSale(true);
  EXPECT_FLOAT_EQ(Scenes().At("Waiter1").Get<NavAgent>().speed, 4);
  EXPECT_FLOAT_EQ(Scenes().At("Cook1").Get<CookerControl>().CookTime, 2.5f);
}

}  // namespace
}  // namespace simmer
