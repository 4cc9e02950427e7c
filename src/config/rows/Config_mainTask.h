#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A quest of the main line.
struct Config_mainTask {
  int MainTaskID = 0;
  std::string MainTaskName;
  std::string MainTaskContent;
  int MainTaskType = 0;
  int ArriveGoal = 0;
  double MainTaskReward_1 = 0;  ///< Coins.
  double MainTaskReward_2 = 0;  ///< Red envelopes.
  SIMMER_FIELDS(MainTaskID, MainTaskName, MainTaskContent, MainTaskType, ArriveGoal, MainTaskReward_1,
                MainTaskReward_2)
};
SIMMER_SHEET(Config_mainTask, "GameConfig", MainTaskID);

}  // namespace simmer
