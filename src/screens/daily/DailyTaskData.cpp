#include "screens/daily/DailyTaskData.h"

#include <algorithm>
#include <ranges>

#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_DailyTask.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"

namespace simmer {
namespace {

constexpr const char* kSaveKey = "TaskData_Localkey";
constexpr int kTasksADay = 5;

}  // namespace

DailyTaskData::DailyTaskData() : data_(Saves().LoadOr<Data>(kSaveKey)) {
  if (!TimeExtension::IsSameDay(data_.ResetTime, GameClock::NowTime())) DrawTasks();
  Save();
}

void DailyTaskData::UpdateTaskState(int id, TaskState state) {
  data_.DicData.At(id).taskState = state;
  Save();
}

TaskState DailyTaskData::GetSpecialTaskState(int& now, int& target) {
  target = data_.DicData.Count();
  now = static_cast<int>(std::ranges::count_if(
      data_.DicData, [](const auto& entry) { return IsReached(entry.second.taskState); }));
  if (!IsReached(data_.taskState) && now >= target) {
    data_.taskState = TaskState::Completed;
    Save();
  }
  return data_.taskState;
}

void DailyTaskData::ClaimBonus() {
  data_.taskState = TaskState::HadGet;
  Save();
}

void DailyTaskData::DrawTasks() {
  data_ = {.ResetTime = GameClock::NowTime()};
  std::vector<Config_DailyTask> pool = Tables().GetList<Config_DailyTask>();
  Chance().Shuffle(pool);
  for (const Config_DailyTask& row : pool | std::views::take(kTasksADay)) {
    data_.DicData.Set(row.DailyTaskID, {.dailyTaskType = static_cast<DailyTaskType>(row.DailyTaskType),
                                        .targetNum = row.DailyArriveGoal});
  }
}

void DailyTaskData::Save() const { Saves().Save(kSaveKey, data_); }

}  // namespace simmer
