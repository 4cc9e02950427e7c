#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// What an envelope of the level mode pays in a band of the wallet's balance, all in yuan.
struct pebblor_mywall {
  int ID = 0;
  float CashMin = 0;
  float CashMax = 0;  ///< Belongs to the next band.
  float RewardMin = 0;
  float RewardMax = 0;
  SIMMER_FIELDS(ID, CashMin, CashMax, RewardMin, RewardMax)
};
SIMMER_SHEET(pebblor_mywall, "PebblorConfig", ID);

}  // namespace simmer
