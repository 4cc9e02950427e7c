#pragma once

#include "people/kitchen/ClientCallMgr.h"

namespace simmer {

/// The kitchen's two queues, both oldest first: orders waiting for a cook, and dishes waiting for a waiter.
/// The pots shown on the counter only count the latter; no pot belongs to a particular order.
class CookingMgr : public Singlton<CookingMgr> {
 public:
  struct DishesInfo {
    CookingList cooking = CookingList::One;
    Ref<Node> client;
  };

  /// Queues the dish that the customer has chosen, and takes its food from the stock at once.
  void AddCookingInfo(CookingList kind, Node& client);
  int NeedCookings() const { return static_cast<int>(orders_.size()); }
  /// Takes the oldest order and calls back when it is cooked. Without an order it does neither.
  std::optional<DishesInfo> CookingNewDishes(float cookTime, Action callBack);

  void AddCookedInfo(DishesInfo info) { cooked_.push_back(std::move(info)); }
  bool IsHaveCookedFood() const { return !cooked_.empty(); }
  /// Takes the oldest cooked dish; it has no client when there was none.
  DishesInfo GetCookedfoodInfo();
  /// Whose dish has waited longest, or null.
  Node* nowCustomer() const;

  /// The place on the counter whose pot has stood there longest, or null.
  Node* DishPoint() const;
  void AddDishPoint(Node& point);
  void RomveDishPoint(Node* point);

 private:
  std::deque<DishesInfo> orders_;
  std::deque<DishesInfo> cooked_;
  std::vector<Ref<Node>> shownPoints_;
};

}  // namespace simmer
