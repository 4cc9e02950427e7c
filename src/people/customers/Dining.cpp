/*
 * Holds the steps of a visit that change shared records: seats, the count of finished meals and
 * the takings. CountFinishedMeal has to run before ShouldLinger, which judges by the new count.
 * PayBill reads the order for its price, books the money and then closes the order.
 */
#include "people/customers/Dining.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/data/Numbers.h"
#include "foundation/GameVersionControl.h"
#include "people/customers/SeatStopMgr.h"
#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/staff/CashierListen.h"
#include "restaurant/GameDate.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/boosts/ActivitySystem.h"
#include "restaurant/boosts/HotSellControl.h"
#include "restaurant/seats/DeskControl.h"
#include "screens/dialogs/HotSellTakings.h"
#include "screens/fly/CoinFly.h"

namespace simmer {
namespace {

constexpr int kMealsPerLingerer = 12;
constexpr int kMostOtherLingerers = 3;
/// A customer without an order pays for one of the first few dishes.
constexpr int kHouseDishes = 4;
constexpr int kCoinIcons = 5;
constexpr Vec2 kPurseOffset{0.3f, -0.2f};

double PriceFor(const Node& customer) {
  const auto* menu = ClientClickFoodMgr::Instance().GetClientFoodMenu(customer);
  // The tip is added to an ordered dish; the fallback below charges the plain price of a dish from
  // 1 to 4.
  if (menu) return menu->Prices + MainGameMgr::Instance().ClientTip;
  return Tables().At<Config_Dishes>(Chance().Range(1, kHouseDishes + 1)).Price;
}

// Display alone: when it returns early, PayBill still books the money.
void ShowPayment(const Node& customer, double price) {
  const MainGameMgr& restaurant = MainGameMgr::Instance();
  if (!restaurant.isOnlyShowMainPanel && restaurant.IsRunningGameScense.Get()) return;
  const Vec2 purse = customer.Position() + kPurseOffset;
  CoinFly::Instance().Play(kCoinIcons, purse, CashierListen::instance().TargePoint->Position());
  CoinFly::Instance().ShowAddCoinText(purse, Shortest(price));
}

}  // namespace

void MarkSeat(int seatNum, bool taken) {
  // The seat table stores whether a seat is free, the restaurant manager whether it is taken,
  // hence the opposite values.
  DeskControl::Instance().SetSeatState(seatNum, !taken);
  MainGameMgr::Instance().UpdateSeatState(seatNum, taken);
}

void CountFinishedMeal() {
  ++GameDate::Instance().Data().CheckPeoples;
  GameDate::Instance().SaveData();
}

// True for every twelfth finished meal, in version 2, if the seat has no lingerer yet and at most
// 3 others linger. Meal 24 with 3 lingerers adds a fourth; with 4 already there, the diner leaves
// as usual.
bool ShouldLinger(int seatNum) {
  return GameVersionControl::VersionIndex() == 2 &&
         GameDate::Instance().Data().CheckPeoples % kMealsPerLingerer == 0 &&
         !SeatStopMgr::Instance().IsHavePeople(seatNum) &&
         SeatStopMgr::Instance().TotalStopPeople() <= kMostOtherLingerers;
}

void PayBill(const Node& customer) {
  const double price = PriceFor(customer) * ActivitySystem::Instance().IncomeFactor();
  // During hot selling the price goes to the separate takings, so neither the cash desk nor the
  // coin animation gets it here.
  if (HotSellControl::Instance().IsHotTime()) {
    HotSellTakings::Instance().Add(price);
  } else {
    ShowPayment(customer, price);
    GameDate::Instance().CashierDeskAddCoins(price);
  }
  // One of two equally likely values, so about half of the customers leave an envelope.
  const bool leavesEnvelope = Chance().Range(0, 2) == 0;
  if (leavesEnvelope) GameDate::Instance().CashierAddHb(GameDate::Instance().RandomCashierHB());
  // The order is closed only now because PriceFor needed it above.
  ClientClickFoodMgr::Instance().CancelClickFood(customer);
  MainGameMgr::Instance().Log_SellHot(1);
  MainGameMgr::Instance().Log_ServerClicent(1);
}

}  // namespace simmer
