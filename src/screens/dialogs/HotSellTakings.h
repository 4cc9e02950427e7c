#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singlton.h"

namespace simmer {

/// What customers paid during a hot sale and the player has not collected yet. It is saved, so closing the
/// game before the payout loses nothing.
class HotSellTakings : public Singlton<HotSellTakings> {
 public:
  HotSellTakings();

  double hotSellMoney() const { return data_.hotSellMoney; }
  void Add(double coins);
  /// Moves the takings, multiplied by `factor`, into the player's coins.
  void PayOut(int factor);

 private:
  struct Data {
    double hotSellMoney = 0;
    SIMMER_FIELDS(hotSellMoney)
  };

  Data data_;
};

}  // namespace simmer
