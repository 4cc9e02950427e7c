/*
 * Keeps the new-player tasks' progress in one map, keyed by task id and shared through App.
 * Tasks() is the way in: it loads the map on first use, from the save or else from the config
 * sheet. Changes are made in place and the whole map is then written back.
 */
#include "rewards/newcomer/LlimitHbData.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_LimitTask.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/OrderedMap.h"
#include "foundation/IDebug.h"
#include "rewards/Goal.h"
#include "rewards/newcomer/LlimitHbManager.h"

namespace simmer {
namespace {

using TaskMap = OrderedMap<int, LlimitHbData::Data>;

struct NewcomerTasks {
  bool IsInited = false;
  TaskMap mdate_Dic;
};

NewcomerTasks& Shared() { return App::Current().Get<NewcomerTasks>(); }

TaskMap& Tasks() {
  LlimitHbData::Init();
  return Shared().mdate_Dic;
}

TaskMap TasksFromSheet() {
  TaskMap tasks;
  for (const Config_LimitTask& row : Tables().GetList<Config_LimitTask>()) {
    tasks.Set(row.LimitTaskID,
              {.dayIndex = row.Days, .type = row.LimitTaskType, .targetNum = row.LimitArriveGoal});
  }
  return tasks;
}

// Open tasks of earlier days still count: on day 3 a day 1 task of the right type passes, a day 4
// task does not.
bool CountsFor(const LlimitHbData::Data& task, int dayIndex, int type) {
  if (task.type == type && task.dayIndex <= dayIndex && task.taskState == TaskState::NoComplete) return true;
  if (task.type != type) IDebug::Log("类型不匹配");
  if (task.dayIndex != dayIndex) IDebug::Log("天数不匹配");
  return false;
}

}  // namespace

void LlimitHbData::Init() {
  if (!Shared().IsInited) LoadData();
}

void LlimitHbData::LoadData() {
  // IsInited must be true before SaveData, whose call to Tasks() would otherwise load again
  // without end. A saved map is taken whole, so the sheet's goals matter only when there is no
  // save.
  Shared() = {true, Saves().Load<TaskMap>(Localkey).value_or(TasksFromSheet())};
  SaveData();
}

void LlimitHbData::SaveData() { Saves().Save(Localkey, Tasks()); }

const LlimitHbData::Data* LlimitHbData::GetInfo(int id) { return Tasks().Find(id); }

void LlimitHbData::UpdateData(int id, TaskState taskState) {
  if (Data* task = Tasks().Find(id)) task->taskState = taskState;
  SaveData();
}

void LlimitHbData::AddTaskFill(int dayIndex, int type, int addNum) {
  bool counted = false;
  for (auto& [id, task] : Tasks()) {
    if (!CountsFor(task, dayIndex, type)) continue;
    counted = true;
    // The sum is not capped: 4 of 5 plus 3 is stored as 7. After that the Completed state keeps
    // CountsFor from adding more.
    task.taskCompleteNums += addNum;
    if (!ReachesGoal(task.taskCompleteNums, task.targetNum)) continue;
    task.taskState = TaskState::Completed;
    Log("{}任务已完成", id);
  }
  if (counted) SaveData();
}

bool LlimitHbData::CheckIsComplectDayTask() {
  const int today = LlimitHbManager::Instance().mdata.dayIndex;
  // A completed but unclaimed task still makes this false, while a day without tasks makes it
  // true.
  const bool done = std::ranges::all_of(Tasks(), [today](const auto& task) {
    return task.second.dayIndex != today || task.second.taskState == TaskState::HadGet;
  });
  WriteLog(done ? "完成任务" : "没有完成任务");
  return done;
}

}  // namespace simmer
