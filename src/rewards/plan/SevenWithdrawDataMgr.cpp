/*
 * Keeps the plan's progress in GetData, restored from the save or built from the config table. A
 * day goes from NoActive through NoComplete and Arrived to GotReward: ActivateRunningDay opens it,
 * UpdateState marks it reached, and Settle closes it once the payout is accepted. New progress
 * passes through SetTodayNowvalue, which saves it.
 */
#include "rewards/plan/SevenWithdrawDataMgr.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "engine/AppServices.h"
#include "foundation/time/TimeExtension.h"
#include "rewards/Goal.h"
#include "rewards/plan/Config_sevenWithraw.h"
#include "rewards/withdrawal/WithdrawAnswer.h"

namespace simmer {
namespace {

constexpr int kPlanDays = 7;

}  // namespace

void SevenWithdrawDataMgr::TaskInfo::UpdateState() {
  // Only an open day can arrive, so repeated calls count the event once.
  if (State != State::NoComplete || !ReachesGoal(NowValue, TargetValue)) return;
  State = State::Arrived;
  UmengDisMgr::Instance().CountOnPeoples("tx7_arrive", Days);
}

void SevenWithdrawDataMgr::LoadData() {
  if (auto stored = Saves().Load<Data>(Key)) {
    GetData = std::move(*stored);
    // The end is checked first, because CheckIsOpenNextDay opens nothing once the plan is closed.
    CheckActiveIsEnd();
    CheckIsOpenNextDay();
  } else {
    InitData();
  }
  SaveData();
}

void SevenWithdrawDataMgr::SaveData() const { Saves().Save(Key, GetData); }

void SevenWithdrawDataMgr::InitData() {
  GetData = {};
  // Counted from the date, not the hour: a first start on the 3rd at 15:00 gives an end at the
  // start of the 10th.
  GetData.StartTime = GameClock::NowTime().Date();
  GetData.EndTime = GetData.StartTime.AddDays(kPlanDays);
  for (const Config_sevenWithraw& row : Tables().GetList<Config_sevenWithraw>()) {
    TaskInfo& day = GetData.Dic_taskInfo[row.Day];
    day.Days = row.Day;
    day.Type = row.taskType;
    day.TargetValue = row.target;
    day.Dir = row.taskDir;
    day.withdrawkey = row.withdraw;
    day.value = row.value;
  }
  ActivateRunningDay();
}

void SevenWithdrawDataMgr::CheckActiveIsEnd() {
  if (GameClock::NowTime() > GetData.EndTime) GetData.ActriveIsOpen = false;
}

// Opens at most one day a load, however many dates have passed. The date compared is the one on
// which the running day opened, not the one on which it was reached. After the last day
// RunningDays points one past it, GetInfo finds nothing, and progress is ignored.
void SevenWithdrawDataMgr::CheckIsOpenNextDay() {
  const TaskInfo* running = GetInfo(GetData.RunningDays);
  if (!ActiveIsOpen() || !running || !running->IsReached()) return;
  if (TimeExtension::IsSameDay(running->ActiveTime, GameClock::NowTime())) return;
  ++GetData.RunningDays;
  ActivateRunningDay();
}

void SevenWithdrawDataMgr::ActivateRunningDay() {
  TaskInfo* running = GetInfo(GetData.RunningDays);
  if (!running) return;
  running->ActiveTime = GameClock::NowTime();
  running->State = State::NoComplete;
}

void SevenWithdrawDataMgr::AddTaskData(int taskid, int addvalue) {
  if (const TaskInfo* running = GetInfo(GetData.RunningDays))
    SetTodayNowvalue(taskid, running->NowValue + addvalue);
}

void SevenWithdrawDataMgr::AddTaskData(int addvalue) {
  if (const TaskInfo* running = GetInfo(GetData.RunningDays)) AddTaskData(running->Type, addvalue);
}

void SevenWithdrawDataMgr::SetTodayNowvalue(int taskid, int value) {
  TaskInfo* running = GetInfo(GetData.RunningDays);
  if (!running || running->Type != taskid) return;
  // Progress stops at the first value that meets the target, which may overshoot: 4 of 5 plus 3 is
  // kept as 7.
  if (running->NowValue < running->TargetValue) {
    running->NowValue = value;
    running->UpdateState();
  }
  SaveData();
}

float SevenWithdrawDataMgr::GetAllSchdle() const {
  const auto reached =
      std::ranges::count_if(GetData.Dic_taskInfo, [](const auto& day) { return day.second.IsReached(); });
  return ShareOfGoal(static_cast<double>(reached), GetData.Dic_taskInfo.Count());
}

void SevenWithdrawDataMgr::Withdraw(int days) {
  const TaskInfo* day = GetInfo(days);
  if (!day || day->State != State::Arrived || isWithdrawing.Get()) return;
  isWithdrawing.Set(true);
  RequestWithdrawal(day->withdrawkey, [this, days](const WithdrawAnswer& answer) { Settle(days, answer); });
}

void SevenWithdrawDataMgr::Settle(int days, const WithdrawAnswer& answer) {
  TaskInfo& day = GetData.Dic_taskInfo.At(days);
  answer.ShowToast();
  answer.ShowPopup(day.value);
  // A refused request leaves the day Arrived, so it can be asked for again.
  if (answer.IsAccepted()) {
    day.State = State::GotReward;
    UmengDisMgr::Instance().CountOnPeoples("tx7_get", days);
    SaveData();
  }
  // Comes last, since the panel redraws on this change and must find the day's new state.
  isWithdrawing.Set(false);
}

}  // namespace simmer
