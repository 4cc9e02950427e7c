#pragma once

namespace simmer {

/// The dialogs that offer more food, for a video or by playing a level. They differ in what opened them.
struct FoodOffers {
  /// Closed, it comes back after ten seconds for as long as the shortage lasts.
  static void ForShortage();
  /// For a tapped order that the stock does not cover. It closes before its video.
  static void ForOrder();
  /// From the food counter, which offers no level.
  static void FromCounter();
  /// With a full store this and the next only say so.
  static void FromFoodBox();
  /// In place of a level, while levels are closed.
  static void FromLevelButton();
};

}  // namespace simmer
