#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The daily cash for a band of balances.
struct Config_DailyCash {
  int ID = 0;
  float NowMin = 0;
  float NowMax = 0;
  int DailyCash = 0;
  SIMMER_FIELDS(ID, NowMin, NowMax, DailyCash)
};
SIMMER_SHEET(Config_DailyCash, "GameConfig", ID);

}  // namespace simmer
