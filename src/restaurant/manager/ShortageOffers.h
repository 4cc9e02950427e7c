#pragma once

#include <functional>

namespace simmer {

/// The dialogs that make up a lack of food or coins in return for a video.
struct ShortageOffers {
  /// Closed, it comes back after ten seconds for as long as the shortage lasts.
  static void OfferFood();
  /// Answers whether they were granted. With nobody to answer, a used-up offer closes without a toast.
  static void OfferCoins(std::function<void(bool)> answer);

  /// The coins on offer, which grow with the price of the dearest unlocked dish.
  static double CoinGrant();
  static double CoinGrantFor(double price);
};

}  // namespace simmer
