#pragma once

#include "foundation/Singlton.h"

namespace simmer {

/// What a dish takes from the food stock.
class EnergyMgr : public Singlton<EnergyMgr> {
 public:
  /// How many orders the kitchen has on its list.
  struct CookingCount {
    int orders = 0;
  };

  /// Whether the stock covers one serving of the dish.
  bool IsFullFood(int foodID) const;
  bool IsFullFood(CookingCount) const { return true; }
  void ExpendFood(int foodID) const;
};

/// The same operations for a kitchen that needs no food.
class FoodMgr : public Singlton<FoodMgr> {
 public:
  bool IsFullFood(int) const { return true; }
  void ExpendFood(int) const {}
  void AddFood(int) const {}
};

}  // namespace simmer
