#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singlton.h"

namespace simmer {

struct Config_mainTask;

/// The quest types that the restaurant reports; the sheet may use any number.
constexpr int kQuestCallCustomers = 1;
constexpr int kQuestStartHotSales = 2;
constexpr int kQuestWinLevels = 3;
constexpr int kQuestUseFood = 4;
constexpr int kQuestGetFood = 5;
constexpr int kQuestServeCustomers = 6;
constexpr int kQuestDoubleIncome = 7;
constexpr int kQuestSolicitCustomers = 15;
constexpr int kQuestOpenEnvelopes = 16;

/// The main quest line: one quest at a time, in the order of its sheet, and round again after the last.
class MainTaskMgr : public Singlton<MainTaskMgr> {
 public:
  struct Data {
    int Index = 0;
    int TaskType = 0;
    int NowValue = 0;
    int Targetvalue = 0;
    bool IsArrived = false;
    bool IsGetReward = false;
    SIMMER_FIELDS(Index, TaskType, NowValue, Targetvalue, IsArrived, IsGetReward)
  };

  MainTaskMgr();

  /// Counts only for the active quest's type, and only until its target is reached.
  void AddTaskData(int type, int amount);
  bool IsArriveTask() const { return GetData.IsArrived; }
  const Config_mainTask& ActiveQuest() const;

  /// A claim is: pay the reward, GetReward, UpdateNextTask.
  void GetReward() { GetData.IsGetReward = true; }
  void UpdateNextTask();
  /// Starts that quest, or the first when there is no such row.
  void UpdateData(int index);

  Data GetData;

 private:
  void Save() const;
};

}  // namespace simmer
