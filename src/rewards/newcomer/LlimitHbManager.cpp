/*
 * Keeps the open day and the overall claim count, and joins sheet rows with the progress saved in
 * LlimitHbData for display. The date check sits in the constructor, so midnight passing during
 * play does not open a day by itself. Progress and claims are stored by LlimitHbData, the day
 * record here, under separate keys.
 */
#include "rewards/newcomer/LlimitHbManager.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_LimitTask.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {

bool LimitTaskInfos::DataIsUpdate(bool apply) {
  const LlimitHbData::Data* saved = LlimitHbData::GetInfo(id);
  // An untouched task equals the defaults, so this returns false and the goal from the sheet
  // stays.
  if (!saved || (saved->taskCompleteNums == taskCompleteNum && saved->taskState == taskState)) return false;
  if (apply) {
    taskCompleteNum = saved->taskCompleteNums;
    taskState = saved->taskState;
    targetNum = saved->targetNum;
  }
  return true;
}

LlimitHbManager::LlimitHbManager() {
  const DateTime now = GetNowTime();
  mdata = Saves().Load<Data>(Localkey).value_or(Data{.LastUpdateTime = now});
  // Skipped dates are not made up: after day 1 on the 1st, playing next on the 5th opens day 2. A
  // new record carries today's date and stays at day 1.
  if (!TimeExtension::IsSameDay(mdata.LastUpdateTime, now)) {
    mdata.LastUpdateTime = now;
    SetDayIndex(1);
    WriteLog("解锁下一天新人任务");
  }
  SaveDate();
}

void LlimitHbManager::SaveDate() const { Saves().Save(Localkey, mdata); }

void LlimitHbManager::SetDayIndex(int addNum) {
  mdata.dayIndex += addNum;
  SaveDate();
}

void LlimitHbManager::AddallTaskFills(int addNum) {
  mdata.taskFills += addNum;
  SaveDate();
}

std::vector<LimitTaskInfos> LlimitHbManager::GetAllInfo(int dayIndex) const {
  std::vector<LimitTaskInfos> tasks;
  for (const Config_LimitTask& row : Tables().GetList<Config_LimitTask>()) {
    if (auto task = GetInfo(dayIndex, row.LimitTaskID)) tasks.push_back(std::move(*task));
  }
  return tasks;
}

std::optional<LimitTaskInfos> LlimitHbManager::GetInfo(int dayIndex, int id) const {
  const auto* row = Tables().Get<Config_LimitTask>(id);
  // Rows of other days are dropped here, which is how GetAllInfo filters the sheet.
  if (!row || row->Days != dayIndex) return std::nullopt;
  LimitTaskInfos task{id, row->LimitTaskContent, row->LimitTaskReward, row->LimitArriveGoal};
  task.DataIsUpdate(true);
  return task;
}

void LlimitHbManager::AddTaskFill(LimitTaskType taskType, int addNum) {
  LlimitHbData::AddTaskFill(mdata.dayIndex, static_cast<int>(taskType), addNum);
}

void LlimitHbManager::Claim(int id) {
  const LlimitHbData::Data* task = LlimitHbData::GetInfo(id);
  if (!task || task->taskState != TaskState::Completed) return;
  // Leaving Completed is what makes a second claim of the same task do nothing, so the bar moves
  // once for each task.
  UpdateData(id, TaskState::HadGet);
  AddallTaskFills(1);
}

}  // namespace simmer
