#pragma once

#include "restaurant/boosts/BoostTimer.h"
#include "restaurant/boosts/HotSellControl.h"

namespace simmer {

/// Runs the countdowns of the hot sale, and opens the payout when one ends.
class HotSellManager : public BoostTimer<HotActiveType> {
 private:
  void Start() override;
  void OnBoostOver() override;
};

}  // namespace simmer
