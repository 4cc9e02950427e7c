#pragma once

namespace simmer {

/// The offers behind the main screen's buttons: what each dialog shows, and what its video brings.
struct MainOffers {
  static void OfferQuickAttraction();
  /// ShowDoubleEarnings, unless the boost is running.
  static void OfferDoubleEarnings();
  static void ShowDoubleEarnings();
  static void OfferCoins();
  static void OfferHotSale();
};

}  // namespace simmer
