/*
 * Keeps a record for each of six tables and writes the whole map back after a diner is added or
 * removed. Loading hands the records to Mend, which clears claims that fail its checks, and the
 * result is saved at once. Callers pass seat numbers, and TableOf turns these into the map's key.
 */
#include "people/customers/SeatStopMgr.h"

#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {
namespace {

constexpr std::string_view kKey = "SeatStopMgr";
constexpr int kTables = 6;

// Two seats share a table: seats 0 and 1 give 1, seats 10 and 11 give 6.
int TableOf(int seatNum) { return seatNum / 2 + 1; }

bool HasSkin(const SeatStopMgr::SeatInfo& diner) {
  return SpineDataMgr::GetClient_AllDataAsset(diner.SkipTypeid, diner.CustomerType).back() != nullptr;
}

void Mend(OrderedMap<int, SeatStopMgr::SeatInfo>& tables) {
  for (int table = 1; table <= kTables; ++table) tables[table].SeatIndex = table;
  for (auto& [table, diner] : tables) {
    // A claim at table 3 with seat 5 can stay, since 5 / 2 + 1 is 3; with seat 6 it is cleared.
    // Only the flag changes.
    diner.IsHavePeople =
        diner.IsHavePeople && table <= kTables && TableOf(diner.SeatNum) == table && HasSkin(diner);
  }
}

}  // namespace

SeatStopMgr::SeatStopMgr() {
  for (int table = 1; table <= kTables; ++table) Dic_seatinfo[table].SeatIndex = table;
  Dic_seatinfo = Saves().LoadOr(kKey, Dic_seatinfo, Mend);
  SaveData();
  for (const auto& [table, info] : Dic_seatinfo) {
    if (info.IsHavePeople) IDebug::Log(fmt::format("需要恢复顾客:{}:{}", info.SeatIndex, info.SeatNum));
  }
}

bool SeatStopMgr::IsHavePeople(int seatNum) const {
  const SeatInfo* info = Dic_seatinfo.Find(TableOf(seatNum));
  return !info || info->IsHavePeople;
}

void SeatStopMgr::AddStopPeopleInfo(int seatNum, int skinId, CustomerType skinType, Vec2 position,
                                    Vec2 bodyScale) {
  SeatInfo* info = Dic_seatinfo.Find(TableOf(seatNum));
  if (!info) return;
  using MVector3Extension::ToMVector3;
  *info = {true, info->SeatIndex, seatNum, skinId, skinType, ToMVector3(position), ToMVector3(bodyScale, 1)};
  IDebug::Log(fmt::format("保存占位皮肤信息:{}-{}", skinId, NameOf(skinType)));
  SaveData();
}

void SeatStopMgr::RemoveStopPeopleInfo(int seatNum) {
  SeatInfo* info = Dic_seatinfo.Find(TableOf(seatNum));
  if (!info) return;
  // The record itself stays in the map, because IsHavePeople counts a table without one as
  // occupied.
  info->SeatNum = 0;
  info->IsHavePeople = false;
  SaveData();
}

int SeatStopMgr::TotalStopPeople() const {
  return std::ranges::count_if(Dic_seatinfo, [](const auto& entry) { return entry.second.IsHavePeople; });
}

void SeatStopMgr::SaveData() const { Saves().Save(kKey, Dic_seatinfo); }

}  // namespace simmer
