#pragma once

#include "engine/Widgets.h"

namespace simmer {

/// The main screen's balances, its food stock and what waits at the cash desk.
class MainCounters : public Component {
 public:
  /// Announces the saved balances afresh.
  void ReadBalances();
  void Listen();

  Ref<Text> totalText, averageText, hbCash, pigText, foodNum, cashierMoneyNum, CashierCoinsNum;
  SIMMER_BIND(Component, totalText, averageText, hbCash, pigText, foodNum, cashierMoneyNum, CashierCoinsNum)

 private:
  void Awake() override;
};

}  // namespace simmer
