/*
 * Keeps the dish event's progress, rewards and closing time in one saved record. The first load
 * fills it with a dish per Config_ShareRed row, and later loads take it as stored, after Mend.
 * UpdateOtherInfo changes memory only, so LoadData and Claim save after it.
 */
#include "rewards/dish_event/GameSchduleMgr.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "bridge/clock/GameClock.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "engine/AppServices.h"
#include "rewards/dish_event/Config_ShareRed.h"

namespace simmer::GameSchdule {
namespace {

constexpr int kEventDays = 7;

// Restores each entry's ID from its key and drops dishes that Config_Dishes doesn't have.
void Mend(Data& data) {
  for (const int id : data.Dic_otherInfo.Keys()) {
    data.Dic_otherInfo[id].ID = id;
    if (!Tables().Get<Config_Dishes>(id)) data.Dic_otherInfo.Remove(id);
  }
}

}  // namespace

void GameSchduleMgr::LoadData() {
  const std::optional<Data> stored = Saves().Load<Data>(Key, Mend);
  GetData = stored.value_or(Data{});
  if (stored) return;
  for (const Config_ShareRed& dish : Tables().GetList<Config_ShareRed>()) {
    UpdateOtherInfo(dish.ID, 0, CompleteState::NoComplete);
  }
  // Counted from midnight of the first day: a start at 15:00 on day 1 closes at 0:00 on day 8,
  // after six days and nine hours.
  GetData.CloseTime = GameClock::NowTime().Date().AddDays(kEventDays);
  SaveData();
}

void GameSchduleMgr::SaveData() const { Saves().Save(Key, GetData); }

void GameSchduleMgr::UpdateOtherInfo(int id, float schdule, CompleteState state) {
  if (state == CompleteState::Complete) UmengDisMgr::Instance().CountOnPeoples("rqhb_task_arrive", id);
  GetData.Dic_otherInfo.Set(id, {id, schdule, state});
}

const std::vector<int>& GameSchduleMgr::GetInfoList() {
  // Filled at first use and kept from then on.
  if (mlist.empty()) mlist = GetData.Dic_otherInfo.Keys();
  return mlist;
}

void GameSchduleMgr::Claim(int id) {
  const Info* dish = GetOtherInfo(id);
  // Needs full progress, which is 1, and lets each dish pay out once.
  if (!dish || dish->Schdule < 1 || dish->State == CompleteState::GotReward) return;
  UpdateOtherInfo(id, dish->Schdule, CompleteState::GotReward);
  SaveData();
  UmengDisMgr::Instance().CountOnPeoples("hghb_task_get", id);
}

float GameSchduleMgr::ClaimedShare() const {
  float share = 0;
  for (const auto& [id, dish] : GetData.Dic_otherInfo) {
    const auto* row = Tables().Get<Config_ShareRed>(id);
    // Claimed dishes worth 0.2 and 0.3 give 0.5; a dish without a row adds nothing.
    if (row && dish.State == CompleteState::GotReward) share += row->AddSchdule;
  }
  return share;
}

void GameSchduleMgr::UpdateTargetInfo(float schdule, CompleteState state) {
  GetData.AllTargetInfo.Schdule = schdule;
  GetData.AllTargetInfo.State = state;
  SaveData();
}

bool GameSchduleMgr::IsClose() const { return GameClock::NowTime() > GetData.CloseTime; }

std::string GameSchduleMgr::RemainTime() const {
  // Stays at zero after closing instead of turning negative.
  const TimeSpan left = IsClose() ? TimeSpan() : GetData.CloseTime - GameClock::NowTime();
  return fmt::format("{}天{}时{}分", left.Days(), left.Hours(), left.Minutes());
}

}  // namespace simmer::GameSchdule
