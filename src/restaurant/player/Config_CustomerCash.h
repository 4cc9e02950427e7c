#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The red coins that a paying customer leaves, for a band of the player's balance in whole yuan.
struct Config_CustomerCash {
  int ID = 0;
  float NowMin = 0;
  float NowMax = 0;  ///< Where the next band begins.
  int CustomerCash = 0;
  SIMMER_FIELDS(ID, NowMin, NowMax, CustomerCash)
};
SIMMER_SHEET(Config_CustomerCash, "GameConfig", ID);

}  // namespace simmer
