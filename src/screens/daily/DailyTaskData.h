#pragma once

#include "screens/daily/TodayCompleteTaskMgr.h"

namespace simmer {

enum class TaskState { NoActive, NoComplete, Completed, HadGet };

/// Whether the target has been reached, claimed or not.
constexpr bool IsReached(TaskState state) {
  return state == TaskState::Completed || state == TaskState::HadGet;
}

/// The five tasks that were drawn for today, and the bonus for finishing them all.
class DailyTaskData : public Singlton<DailyTaskData> {
 public:
  struct DailyTask {
    TaskState taskState = TaskState::NoComplete;
    DailyTaskType dailyTaskType = DailyTaskType::SolicitCustomers;
    int targetNum = 0;
    SIMMER_FIELDS(taskState, dailyTaskType, targetNum)
  };
  struct Data {
    DateTime ResetTime;
    OrderedMap<int, DailyTask> DicData;
    /// The bonus.
    TaskState taskState = TaskState::NoActive;
    SIMMER_FIELDS(ResetTime, DicData, taskState)
  };

  DailyTaskData();
  void Init() {}

  std::vector<int> TaskIds() const { return data_.DicData.Keys(); }
  /// Null when the task is not one of today's.
  const DailyTask* GetInfo(int id) const { return data_.DicData.Find(id); }
  void UpdateTaskState(int id, TaskState state);

  /// The bonus's state, with how many of how many tasks are done. The bonus opens when they all are.
  TaskState GetSpecialTaskState(int& now, int& target);
  void ClaimBonus();

 private:
  void DrawTasks();
  void Save() const;

  Data data_;
};

}  // namespace simmer
