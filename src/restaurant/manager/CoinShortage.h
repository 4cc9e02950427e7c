#pragma once

#include <functional>

namespace simmer {

/// The dialog that makes up a lack of coins in return for a video.
struct CoinShortage {
  /// Answers whether they were granted. With nobody to answer, a used-up offer closes without a toast.
  static void OfferCoins(std::function<void(bool)> answer);

  /// The coins on offer, which grow with the price of the dearest unlocked dish.
  static double CoinGrant();
  static double CoinGrantFor(double price);
};

}  // namespace simmer
