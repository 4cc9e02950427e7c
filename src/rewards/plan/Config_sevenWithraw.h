#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A day of the seven-day plan. The days run from 1 without gaps.
struct Config_sevenWithraw {
  int Day = 0;
  std::string withdraw;  ///< The payout service's key.
  float value = 0;       ///< Yuan.
  int taskType = 0;
  int target = 0;
  std::string taskDir;
  SIMMER_FIELDS(Day, withdraw, value, taskType, target, taskDir)
};
SIMMER_SHEET(Config_sevenWithraw, "GameConfig", Day);

}  // namespace simmer
