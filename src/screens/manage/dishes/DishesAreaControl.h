#pragma once

#include "foundation/MonoSingleton.h"
#include "restaurant/dishes/FoodLookInfo.h"

namespace simmer {

/// The list of all dishes, built on the first visit of its tab.
class DishesAreaControl : public MonoSingleton<DishesAreaControl> {
 public:
  /// Redraws the list, if there is one.
  static void RefreshExisting();

  void InitValues();
  void CreatAreaItem();
  void RefrishItem();

  std::vector<FoodLookInfo*> dishsAllInfos;
};

}  // namespace simmer
