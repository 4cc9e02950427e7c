#pragma once

#include <string>

#include "engine/time/Job.h"

namespace simmer {

class CoinOfferPanel;
class GiftAllowance;

/// Coins for a video, a few times a day.
struct CoinGift {
  /// Fills the panel, which has just been shown, and gives its buttons their actions.
  void OfferOn(CoinOfferPanel& panel) const;

  GiftAllowance& allowance;
  double coins = 0;
  std::string placement;
  /// Runs after the video, before the coins are paid.
  Action onWatched = {};
  /// Runs last, whether the gift was taken or declined.
  Action onClosed = {};
};

}  // namespace simmer
