#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DateTime.h"
#include "engine/data/OrderedMap.h"
#include "engine/time/Observable.h"
#include "foundation/Singlton.h"

namespace simmer {

class WithdrawAnswer;

// The plan's task types.
constexpr int kPlanDoubleEarnings = 1;
constexpr int kPlanPassLevel = 2;
constexpr int kPlanQuickAttraction = 3;
constexpr int kPlanVisitorGift = 4;
constexpr int kPlanFindDoubleButton = 5;
constexpr int kPlanTopLevelDish = 7;
constexpr int kPlanUnlockFixture = 11;
constexpr int kPlanUpgradeStaff = 14;

/// The seven-day plan: one task a day, each worth a withdrawal. The next day opens at the first start on a
/// later date after the running day's task has been reached.
class SevenWithdrawDataMgr : public Singlton<SevenWithdrawDataMgr> {
 public:
  enum class State { NoActive, NoComplete, Arrived, GotReward };

  struct TaskInfo {
    void UpdateState();
    bool IsReached() const { return State == State::Arrived || State == State::GotReward; }

    int Days = 0;
    int Type = 0;
    int NowValue = 0;
    int TargetValue = 0;
    std::string Dir;
    SevenWithdrawDataMgr::State State = SevenWithdrawDataMgr::State::NoActive;
    DateTime ActiveTime;
    std::string withdrawkey;
    float value = 0;  ///< Yuan.
    SIMMER_FIELDS(Days, Type, NowValue, TargetValue, Dir, State, ActiveTime, withdrawkey, value)
  };

  struct Data {
    bool ActriveIsOpen = true;
    DateTime StartTime;
    DateTime EndTime;
    int RunningDays = 1;
    OrderedMap<int, TaskInfo> Dic_taskInfo;
    SIMMER_FIELDS(ActriveIsOpen, StartTime, EndTime, RunningDays, Dic_taskInfo)
  };

  static constexpr const char* Key = "SevenWithdrawDataMgr";

  SevenWithdrawDataMgr() { LoadData(); }
  void Init() {}
  void LoadData();
  void SaveData() const;

  // Progress counts only for the running day, and only if its task is of that type.
  void AddTaskData(int taskid, int addvalue);
  void SetTodayNowvalue(int taskid, int value);
  /// Whatever the running day's type.
  void AddTaskData(int addvalue);

  /// Asks for a reached day's cash, unless an earlier request is still unanswered.
  void Withdraw(int days);

  TaskInfo* GetInfo(int days) { return GetData.Dic_taskInfo.Find(days); }
  int GetRunningDays() const { return GetData.RunningDays; }
  DateTime GetEndTime() const { return GetData.EndTime; }
  bool ActiveIsOpen() const { return GetData.ActriveIsOpen; }
  /// The share of the days that have been reached.
  float GetAllSchdle() const;

  Data GetData;
  Observable<bool> isWithdrawing;

 private:
  void InitData();
  void CheckActiveIsEnd();
  void CheckIsOpenNextDay();
  void ActivateRunningDay();
  void Settle(int days, const WithdrawAnswer& answer);
};

}  // namespace simmer
