#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// The popularity needed to enter the levels below `levelNum`.
struct Config_LevelNeedPop {
  int ID = 0;
  int levelNum = 0;
  int PopLimit = 0;
  SIMMER_FIELDS(ID, levelNum, PopLimit)
};
SIMMER_SHEET(Config_LevelNeedPop, "GameConfig", ID);

}  // namespace simmer
