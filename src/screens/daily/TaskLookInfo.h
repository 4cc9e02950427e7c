#pragma once

#include <string>

#include "screens/daily/DailyTaskData.h"

namespace simmer {

/// One of today's tasks as its row shows it.
struct TaskLookInfo {
  /// Fills the fields for `ID`, and marks the task completed once today's count reaches its target.
  void SameData();
  /// Is ignored below the target.
  void UpateState(TaskState state);
  /// Pays a completed task, once; false when there is nothing to pay.
  bool Claim();

  int ID = 0;
  DailyTaskType MDailyTaskType = DailyTaskType::SolicitCustomers;
  int HadCompletes = 0;
  int Targets = 0;
  std::string Dir;
  TaskState MTaskState = TaskState::NoActive;
  int Reward_Coins = 0;
};

}  // namespace simmer
