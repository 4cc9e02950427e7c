#pragma once

#include "screens/daily/DailyTaskData.h"

namespace simmer {

/// The progress of every new-player task. It is loaded when it is first needed.
struct LlimitHbData {
  struct Data {
    int dayIndex = 0;
    TaskState taskState = TaskState::NoComplete;
    int type = 0;
    int taskCompleteNums = 0;
    int targetNum = 0;
    SIMMER_FIELDS(dayIndex, taskState, type, taskCompleteNums, targetNum)
  };

  static constexpr const char* Localkey = "LlimitHbData_Localkey";

  static void Init();
  static void LoadData();
  static void SaveData();

  static const Data* GetInfo(int id);
  static void UpdateData(int id, TaskState taskState);
  /// Counts for the open tasks of that kind, of that day and all earlier ones.
  static void AddTaskFill(int dayIndex, int type, int addNum);
  /// Whether all of the newest day's tasks have been claimed.
  static bool CheckIsComplectDayTask();
};

}  // namespace simmer
