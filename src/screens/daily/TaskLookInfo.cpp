/*
 * Joins a task's config row, its stored state and today's event count into one record, and writes
 * state changes back to DailyTaskData.
 */
#include "screens/daily/TaskLookInfo.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_DailyTask.h"
#include "restaurant/GameDate.h"

namespace simmer {

void TaskLookInfo::SameData() {
  const auto& row = Tables().At<Config_DailyTask>(ID);
  MDailyTaskType = static_cast<DailyTaskType>(row.DailyTaskType);
  Targets = row.DailyArriveGoal;
  Dir = row.DailyTaskContent;
  Reward_Coins = static_cast<int>(row.DailyTaskReward_1);
  MTaskState = DailyTaskData::Instance().GetInfo(ID)->taskState;
  HadCompletes = TodayCompleteTaskMgr::Instance().GetCompletes(MDailyTaskType);
  // A state that already counts as reached is left alone, so filling the record again does not set
  // it to Completed a second time.
  if (!IsReached(MTaskState)) UpateState(TaskState::Completed);
}

void TaskLookInfo::UpateState(TaskState state) {
  if (HadCompletes < Targets) return;
  MTaskState = state;
  DailyTaskData::Instance().UpdateTaskState(ID, state);
}

bool TaskLookInfo::Claim() {
  if (MTaskState != TaskState::Completed || HadCompletes < Targets) return false;
  // The state changes before the coins are added, so a second call fails the check above and pays
  // nothing.
  UpateState(TaskState::HadGet);
  GameDate::Instance().AddCoins(Reward_Coins);
  return true;
}

}  // namespace simmer
