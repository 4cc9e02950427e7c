#pragma once

namespace simmer {

/// The offers behind the main screen's buttons: what each dialog shows, and what its video brings.
struct MainOffers {
  static void OfferQuickAttraction();
  static void OfferDoubleEarnings();
  static void OfferHotSale();
};

}  // namespace simmer
