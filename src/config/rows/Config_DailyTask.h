#pragma once

#include "engine/data/Sheet.h"

namespace simmer {

/// A task of the pool that each day's five are drawn from.
struct Config_DailyTask {
  int DailyTaskID = 0;
  std::string DailyTaskName;
  std::string DailyTaskContent;
  int DailyTaskType = 0;
  int DailyArriveGoal = 0;
  double DailyTaskReward_1 = 0;
  SIMMER_FIELDS(DailyTaskID, DailyTaskName, DailyTaskContent, DailyTaskType, DailyArriveGoal,
                DailyTaskReward_1)
};
SIMMER_SHEET(Config_DailyTask, "GameConfig", DailyTaskID);

}  // namespace simmer
