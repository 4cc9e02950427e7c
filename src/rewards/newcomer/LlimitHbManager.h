#pragma once

#include "bridge/clock/GameClock.h"
#include "engine/data/DateTime.h"
#include "foundation/Singlton.h"
#include "rewards/newcomer/LlimitHbData.h"

namespace simmer {

enum class LimitTaskType {
  Hand_getCustomer = 1,
  PassLevel,
  Start_hotSell,
  Start_doubleEarn,
  Sell_hotPotNum,
  Use_quickGetCustomer,
  Unlock_hotPot,
  Reception_SpecialCustomer,
};

/// A new-player task as its row shows it.
struct LimitTaskInfos {
  /// Whether the task's saved progress differs from this one; `apply` takes it over.
  bool DataIsUpdate(bool apply);

  int id = 0;
  std::string dir;
  double awardNum = 0;
  int targetNum = 0;
  int taskCompleteNum = 0;
  TaskState taskState = TaskState::NoComplete;
};

/// The new-player tasks: each date on which the game is played unlocks one more day of them. A claim fills
/// the overall bar and pays nothing.
class LlimitHbManager : public Singlton<LlimitHbManager> {
 public:
  struct Data {
    int dayIndex = 1;
    int taskFills = 0;
    int downTimes = 645120;  ///< Seconds at which the panel's countdown starts.
    int targetNums = 35;
    DateTime LastUpdateTime;
    SIMMER_FIELDS(dayIndex, taskFills, downTimes, targetNums, LastUpdateTime)
  };

  static constexpr const char* Localkey = "DayIndex_Localkey";

  LlimitHbManager();
  static DateTime GetNowTime() { return GameClock::NowTime(); }
  void SaveDate() const;
  void SetDayIndex(int addNum);
  void AddallTaskFills(int addNum);

  std::vector<LimitTaskInfos> GetAllInfo(int dayIndex) const;
  /// Nothing when the task belongs to another day.
  std::optional<LimitTaskInfos> GetInfo(int dayIndex, int id) const;
  void UpdateData(int id, TaskState taskState) { LlimitHbData::UpdateData(id, taskState); }
  void AddTaskFill(LimitTaskType taskType, int addNum);
  /// Does nothing unless the task has been completed.
  void Claim(int id);

  Data mdata;
};

}  // namespace simmer
