#pragma once

#include <optional>

#include "restaurant/dishes/FoodLookInfo.h"

namespace simmer {

/// The rules of researching and upgrading a dish.
struct DishShop {
  static bool LacksChef(const FoodLookInfo& dish);
  /// The tip that refuses the research, if there is one.
  static std::optional<std::string_view> WhyNoResearch(const FoodLookInfo& dish);

  // Each either pays and acts, or shows why not and changes nothing.
  static void Research(FoodLookInfo& dish);
  /// Answers whether the level rose.
  static bool Upgrade(int id);

  /// Ends a running research at once.
  static void FinishResearch(int id);
  static int SecondsLeft(int id);
};

}  // namespace simmer
