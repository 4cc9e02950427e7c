#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A dish of the dish event.
struct Config_ShareRed {
  int ID = 0;
  float AddSchdule = 0;  ///< Its share of the overall bar, whose full length is 1.
  SIMMER_FIELDS(ID, AddSchdule)
};
SIMMER_SHEET(Config_ShareRed, "GameConfig", ID);

}  // namespace simmer
