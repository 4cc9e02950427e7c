#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A popularity envelope. The ids run from 1 without gaps.
struct Config_popRed {
  int ID = 0;
  int targetvalue = 0;
  float rewards = 0;  ///< Yuan.
  std::string dir;
  std::string title;
  SIMMER_FIELDS(ID, targetvalue, rewards, dir, title)
};
SIMMER_SHEET(Config_popRed, "GameConfig", ID);

}  // namespace simmer
