/*
 * Keeps one menu record per customer node. Ordering fills it with the dish's price at that moment,
 * and paying hands that price to the cash desk and blanks the record.
 */
#include "people/kitchen/ClientClickFoodMgr.h"

#include "restaurant/GameDate.h"
#include "restaurant/dishes/FoodInfoMgr.h"
#include "restaurant/inflow/SpecialEventSystem.h"

namespace simmer {
namespace {

int ChooseDish() {
  const std::vector<int> servable = FoodData::UsableIds();
  // Tested before the booked-out event, so dish 1 is the answer even then when nothing can be
  // served.
  if (servable.empty()) return 1;
  if (SpecialEventSystem::Instance().IsBookedOut()) return FoodData::FoodMaxInfo().ID;
  return Chance().Pick(servable);
}

}  // namespace

int ClientClickFoodMgr::ClientClickFood(const Node& client) {
  const FoodLookInfo& dish = FoodInfoMgr::Instance().GetInfo(ChooseDish());
  menus_[&client] = {true, dish.ID, dish.GetPrice(), dish.SpriteID};
  return dish.ID;
}

const ClientClickFoodMgr::FoodMenuInfo* ClientClickFoodMgr::GetClientFoodMenu(const Node& client) const {
  const auto found = menus_.find(&client);
  return found != menus_.end() && found->second.IsUse ? &found->second : nullptr;
}

void ClientClickFoodMgr::CancelClickFood(const Node& client) { menus_[&client] = {}; }

void ClientClickFoodMgr::ClientPay(const Node& client) {
  if (const FoodMenuInfo* menu = GetClientFoodMenu(client))
    GameDate::Instance().CashierDeskAddCoins(menu->Prices);
  // Blanking sets IsUse to false, so paying again without a new order adds no coins.
  CancelClickFood(client);
}

}  // namespace simmer
