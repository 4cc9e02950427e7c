/*
 * Joins the dish sheet with the saved research state: a lookup builds the view from its row the
 * first time, then overwrites the saved fields on it. Writes go to FoodData, so a view that a
 * caller holds shows them only once it is refreshed.
 */
#include "restaurant/dishes/FoodInfoMgr.h"

#include "bridge/analytics/UmengDisMgr.h"
#include "config/GameTableExtension.h"
#include "config/rows/Config_Dishes.h"
#include "rewards/dish_event/GameSchduleMgr.h"

namespace simmer {
namespace {

void ReportToDishEvent(int id, int lv) {
  using GameSchdule::CompleteState;
  auto& event = GameSchdule::GameSchduleMgr::Instance();
  const GameSchdule::Info* entry = event.GetOtherInfo(id);
  // An entry that has left NoComplete is final: later writes neither lower its progress nor count
  // the arrival again.
  if (entry && entry->State != CompleteState::NoComplete) return;

  const bool atTop = lv >= FoodLookInfo::kMaxLv;
  // Level 2 of 3 reports about 0.67 and stays NoComplete; level 3 reports 1 and Complete.
  event.UpdateOtherInfo(id, static_cast<float>(lv) / FoodLookInfo::kMaxLv,
                        atTop ? CompleteState::Complete : CompleteState::NoComplete);
  event.SaveData();
  if (atTop) UmengDisMgr::Instance().CountOnPeoples("hghb_task_arrive", id);
}

}  // namespace

std::vector<FoodLookInfo*> FoodInfoMgr::GetAllInfo() {
  std::vector<FoodLookInfo*> all;
  for (const Config_Dishes& row : Tables().GetList<Config_Dishes>()) all.push_back(&GetInfo(row.ID));
  return all;
}

FoodLookInfo& FoodInfoMgr::GetInfo(int id) {
  if (!views_.contains(id)) views_.emplace(id, FoodLookInfo::FromRow(Tables().At<Config_Dishes>(id)));
  FoodLookInfo& view = views_.at(id);
  const FoodData::Data* saved = FoodData::GetInfo(id);
  // A dish never written gets the defaults: not unlocked, level 1, not usable.
  const FoodData::Data state = saved ? *saved : FoodData::Data{};
  view.IsUnlock = state.IsUnlock;
  view.Lv = state.Lv;
  view.IsCanUse = state.IsCanUse;
  return view;
}

void FoodInfoMgr::UpdateInfo(int id, int lv, bool isUnlcok, DateTime /*nowTime*/) {
  // The duration comes from the sheet in seconds: a research time of 5 is written as 300.
  FoodData::UpdateData(id, lv, isUnlcok, FoodData::GetNowTime(), GetInfo(id).GetSeconds());
}

void FoodInfoMgr::SetDataInfo(int id, int lv, bool isUnlock, bool isCanUse) {
  FoodData::SetData(Tables().At<Config_Dishes>(id).ID, lv, isUnlock, isCanUse);
  ReportToDishEvent(id, lv);
}

void FoodInfoMgr::LoadConfig() { throw EngineError("the dish rows cannot be loaded ahead"); }

}  // namespace simmer
