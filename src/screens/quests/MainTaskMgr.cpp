/*
 * Keeps the progress of the active quest in one saved record. AddTaskData raises it to the target
 * and marks the arrival; UpdateNextTask moves on once GetReward has set its flag. ActiveQuest
 * needs an Index that exists in the sheet, which the constructor and UpdateData see to.
 */
#include "screens/quests/MainTaskMgr.h"

#include <algorithm>

#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_mainTask.h"
#include "engine/AppServices.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "MainTaskMgr";
constexpr int kFirstQuest = 1;

}  // namespace

MainTaskMgr::MainTaskMgr() : GetData(Saves().LoadOr<Data>(kSaveKey)) {
  if (!Tables().Get<Config_mainTask>(GetData.Index)) UpdateData(kFirstQuest);
}

void MainTaskMgr::AddTaskData(int type, int amount) {
  if (type != GetData.TaskType || GetData.IsArrived) return;
  // Progress stops at the target: 9 of 10 plus 5 gives 10.
  GetData.NowValue = std::clamp(GetData.NowValue + amount, 0, GetData.Targetvalue);
  if (GetData.NowValue >= GetData.Targetvalue) {
    GetData.IsArrived = true;
    UmengDisMgr::Instance().CountOnPeoples("ndj_arrival", std::to_string(type));
  }
  Save();
}

const Config_mainTask& MainTaskMgr::ActiveQuest() const {
  return Tables().At<Config_mainTask>(GetData.Index);
}

void MainTaskMgr::UpdateNextTask() {
  if (GetData.IsGetReward) UpdateData(GetData.Index + 1);
}

void MainTaskMgr::UpdateData(int index) {
  if (!Tables().Get<Config_mainTask>(index)) index = kFirstQuest;
  const auto& quest = Tables().At<Config_mainTask>(index);
  // The fields not named here fall back to their defaults, which clears the progress and both
  // flags.
  GetData = {.Index = index, .TaskType = quest.MainTaskType, .Targetvalue = quest.ArriveGoal};
  Save();
}

void MainTaskMgr::Save() const { Saves().Save(kSaveKey, GetData); }

}  // namespace simmer
