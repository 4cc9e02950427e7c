#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A task for new players.
struct Config_LimitTask {
  int LimitTaskID = 0;
  std::string LimitTaskName;
  std::string LimitTaskContent;
  int LimitTaskType = 0;
  int LimitArriveGoal = 0;
  int Days = 0;  ///< The day on which it is offered.
  float LimitTaskReward = 0;
  SIMMER_FIELDS(LimitTaskID, LimitTaskName, LimitTaskContent, LimitTaskType, LimitArriveGoal, Days,
                LimitTaskReward)
};
SIMMER_SHEET(Config_LimitTask, "GameConfig", LimitTaskID);

}  // namespace simmer
