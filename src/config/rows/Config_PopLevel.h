#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A popularity grade.
struct Config_PopLevel {
  int ID = 0;
  std::string PopName;  ///< "LV:" and a number.
  int NeedPop = 0;
  SIMMER_FIELDS(ID, PopName, NeedPop)
};
SIMMER_SHEET(Config_PopLevel, "GameConfig", ID);

}  // namespace simmer
