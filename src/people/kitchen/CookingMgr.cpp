/*
 * Moves an order from the waiting queue to a cook and, once it is handed back as cooked, on to a
 * waiter. Both queues are taken from the front. The pots shown on the counter are a separate list,
 * so taking a dish does not hide a pot; RomveDishPoint must be called for that.
 */
#include "people/kitchen/CookingMgr.h"

#include "engine/core/Log.h"
#include "people/kitchen/ClientClickFoodMgr.h"
#include "people/kitchen/DishPointControl.h"
#include "restaurant/food/EnergyMgr.h"

namespace simmer {
namespace {

// The queue must not be empty; callers test this first.
CookingMgr::DishesInfo TakeOldest(std::deque<CookingMgr::DishesInfo>& queue) {
  CookingMgr::DishesInfo oldest = std::move(queue.front());
  queue.pop_front();
  return oldest;
}

}  // namespace

void CookingMgr::AddCookingInfo(CookingList kind, Node& client) {
  orders_.push_back({kind, client});
  // A customer without a menu is still queued, but no food is used up.
  if (const auto* menu = ClientClickFoodMgr::Instance().GetClientFoodMenu(client))
    EnergyMgr::Instance().ExpendFood(menu->FoodID);
}

std::optional<CookingMgr::DishesInfo> CookingMgr::CookingNewDishes(float cookTime, Action callBack) {
  if (orders_.empty()) return std::nullopt;
  After(cookTime, std::move(callBack));
  return TakeOldest(orders_);
}

CookingMgr::DishesInfo CookingMgr::GetCookedfoodInfo() {
  if (!cooked_.empty()) return TakeOldest(cooked_);
  Log("请在调用该函数前先判断当前是否有熟食:IsHaveCookedFood()");
  return {};
}

Node* CookingMgr::nowCustomer() const {
  if (!cooked_.empty()) return cooked_.front().client;
  Log("不包含改顾客信息");
  return nullptr;
}

Node* CookingMgr::DishPoint() const {
  if (!shownPoints_.empty()) return shownPoints_.front();
  Log("不包含改上菜点");
  return nullptr;
}

void CookingMgr::AddDishPoint(Node& point) {
  shownPoints_.push_back(point);
  point.SetActive(true);
}

void CookingMgr::RomveDishPoint(Node* point) {
  // A point that is not on show is left alone, so a second call cannot free its place again.
  if (!point || std::erase(shownPoints_, point) == 0) return;
  point->SetActive(false);
  DishPointControl::Instance().RecycleSeat(point);
}

}  // namespace simmer
