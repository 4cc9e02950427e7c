/*
 * Holds the capsule machine's state in two saved records, a lasting one and one for the day, both
 * loaded by the constructor. The cash progress and the cash prize come from AtReachedStep, which
 * compares today's video revenue, less the recorded withdrawals, with the ladder chosen by eCPM.
 * Withdrawals arrive through WeChatContral's events, and their sum lowers that margin.
 * UpdateTwistedRed and AddConditions change memory only, so their callers have to save.
 */
#include "rewards/capsule/TwistedData.h"

#include <array>
#include <ranges>

#include "bridge/clock/GameClock.h"
#include "bridge/wechat/WeChatContral.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "rewards/NewDay.h"
#include "rewards/economy/ConfigMgr.h"

namespace simmer {
namespace {

constexpr int kFirstTask = 1;
constexpr int kAdjustableConditions = 3;
/// An eCPM is the revenue of this many videos.
constexpr float kVideosPerEcpm = 1000;

template <class Row>
const std::vector<Row>& Rows() {
  return ConfigMgr::Instance().GetCongigLsit<Row>();
}

// Searches from the last row, so the rows must rise by debris. With thresholds 0, 50, 80 and 60
// held, 80 is passed over and the row for 50 applies. Without a match a draw gives 1.
int FragmentsFor(int held) {
  for (const auto& row : Rows<DebrisConfig>() | std::views::reverse) {
    if (row.debris <= held) return row.reward;
  }
  return 1;
}

}  // namespace

void TwistedData::InitData() {
  if (auto stored = Saves().Load<TwistePermanentData>(permanentDataKey)) {
    data = std::move(*stored);
    if (data.taskId >= std::ssize(Rows<TaskConfig>())) data.taskId = kFirstTask;
  } else {
    StartNextTask();
    UpdateTwistedRed();
  }
  const auto storedDay = Saves().LoadOr<TwistedDayData>(dayDataKey);
  // The day's counts survive only if the last collected draw was made today; otherwise dayData
  // keeps its zeros, which are then saved over the old counts.
  if (!IsNewDay(data.lastLucky, GameClock::NowTime())) dayData = storedDay;
  SaveData();
  SaveDayData();

  auto& wechat = WeChatContral::Instance();
  // Passes on whatever arguments the event carries, so their number selects the AddWDRecord
  // overload.
  wechat.OnAddWithdraw.Subscribe(*this, [this](const auto&... record) { AddWDRecord(record...); });
  wechat.OnClear.Subscribe(*this, [this] { ClearRecord(); });
}

void TwistedData::SaveData() const { Saves().Save(permanentDataKey, data); }

void TwistedData::SaveDayData() const { Saves().Save(dayDataKey, dayData); }

void TwistedData::UpdateTaskConfig() {
  StartNextTask();
  ++dayData.dayLuckys;
  data.lastLucky = GameClock::NowTime();
  SaveDayData();
  SaveData();
}

void TwistedData::StartNextTask() {
  // The id rises even when no row has it, and the previous task's lists then stay in place.
  const auto* task = ConfigMgr::Instance().mConfigData.Get<TaskConfig>(++data.taskId);
  if (!task) return;
  data.currConditions.clear();
  data.conditionNums.clear();
  const std::array counts{task->black1, task->black2, task->black3, task->black4, task->black5, task->black6};
  for (int i = 0; i < std::ssize(counts); ++i) {
    // Unused conditions are left out of both lists, so a position in them need not match the
    // condition's number.
    if (counts[i] <= 0) continue;
    data.currConditions.push_back(static_cast<Conditions>(i));
    data.conditionNums.push_back(counts[i]);
  }
}

void TwistedData::AddConditions(int id, int add) {
  if (id >= 0 && id < kAdjustableConditions && id < std::ssize(data.conditionNums))
    data.conditionNums[id] -= add;
}

const ScheduleConfig* TwistedData::GetCurrConfig() const {
  const auto& ladders = Rows<ScheduleConfig>();
  for (const auto& ladder : ladders | std::views::reverse) {
    // An eCPM equal to a ladder's bound falls to the ladder before it; one below every bound gets
    // the first ladder.
    if (ladder.ecpm < ConfigMgr::Instance().ecpm) return &ladder;
  }
  return ladders.empty() ? nullptr : &ladders.front();
}

// With an eCPM of 200 and 10 videos, revenue is 2 yuan. If 0.5 is already withdrawn, the margin is
// 1.5, so profits of 0, 1, 3 select the entry at index 1. The shorter of the two lists limits the
// search, and no reached step gives nullopt.
std::optional<float> TwistedData::AtReachedStep(std::vector<float> ScheduleConfig::* column) const {
  const ScheduleConfig* ladder = GetCurrConfig();
  if (!ladder) return std::nullopt;
  const auto& figures = ConfigMgr::Instance();
  const float revenue = figures.dayEcpm * static_cast<float>(figures.dayVideos) / kVideosPerEcpm;
  const auto& entries = ladder->*column;
  for (auto step = std::min(std::ssize(ladder->profits), std::ssize(entries)) - 1; step >= 0; --step) {
    if (ladder->profits[step] <= revenue - data.accumulativeWD) return entries[step];
  }
  return std::nullopt;
}

void TwistedData::GetTwistedPro() {
  const auto step = AtReachedStep(&ScheduleConfig::pro);
  if (!step) return;
  data.redPro += *step;
  SaveData();
  WriteLog("摇奖进度：+" + Shortest(*step));
}

void TwistedData::UpdateTwistedRed() {
  // Keeps the previous prize when no step is reached.
  data.redReward = AtReachedStep(&ScheduleConfig::showRed).value_or(data.redReward);
}

int TwistedData::GetIPhoneDebris() const { return FragmentsFor(data.debrisIPhone); }

int TwistedData::GetIPadDebris() const { return FragmentsFor(data.debrisIPad); }

void TwistedData::AddIPhone12(int add) {
  data.debrisIPhone += add;
  SaveData();
}

void TwistedData::AddIPad(int add) {
  data.debrisIPad += add;
  SaveData();
}

std::string TwistedData::GetWDKey(float rmb) const {
  const auto& rows = Rows<TwistedWDConfig>();
  const auto row = std::ranges::find(rows, rmb, &TwistedWDConfig::reward);
  // The number of prizes paid today is the index: after one payment, the second key is next.
  const auto index = static_cast<std::size_t>(dayData.dayWithdraw);
  return row != rows.end() && index < row->keys.size() ? row->keys[index] : std::string();
}

void TwistedData::AddWDRecord(const std::string& key, float rmb, int state) {
  AddWDRecord(key, DeviceNow().ToString(), rmb, state);
}

void TwistedData::AddWDRecord(const std::string& key, const std::string& time, float rmb, int state) {
  // The sum grows only with a record that was really added, which keeps accumulativeWD in line
  // with the list.
  if (!AddIfNew(data.records, {key, time, rmb, state})) return;
  data.accumulativeWD += rmb;
  SaveData();
}

void TwistedData::ClearRecord() {
  data.records.clear();
  data.accumulativeWD = 0;
  SaveData();
}

}  // namespace simmer
