#pragma once

#include "engine/scene/Node.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Chooses each customer's dish, and remembers it until the customer has paid.
class ClientClickFoodMgr : public Singlton<ClientClickFoodMgr> {
 public:
  struct FoodMenuInfo {
    bool IsUse = false;
    int FoodID = 0;
    double Prices = 0;
    std::string spriteID;
  };

  /// Chooses among the dishes that can be served, replacing an earlier choice, and returns the dish's id.
  int ClientClickFood(const Node& client);
  /// Null for a customer without an order.
  const FoodMenuInfo* GetClientFoodMenu(const Node& client) const;
  void CancelClickFood(const Node& client);
  /// Pays the bare price of the order into the cash desk.
  void ClientPay(const Node& client);

 private:
  /// Customers are pooled, and each keeps its record from visit to visit.
  std::unordered_map<const Node*, FoodMenuInfo> menus_;
};

}  // namespace simmer
