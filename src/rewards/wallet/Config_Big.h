#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A withdrawal tier of the level mode's wallet.
struct Config_Big {
  int ID = 0;
  float value = 0;  ///< In yuan.
  std::string basekey;
  int Max = 0;      ///< Uses a day.
  int IsReset = 0;  ///< 1 when the uses refill every day.
  int IsTrue = 0;
  int IsNewer = 0;
  int passlevel = 0;  ///< The levels to pass first.
  int arriveLv = 0;   ///< The player level to reach first.
  SIMMER_FIELDS(ID, value, basekey, Max, IsReset, IsTrue, IsNewer, passlevel, arriveLv)
};
SIMMER_SHEET(Config_Big, "Withdraw2Config", ID);

}  // namespace simmer
