/*
 * Builds a lookup from envelope type to its placements and analytics keys out of the HbConfig
 * sheet. Init has to run before GetData can find a type; GetConfig reads the sheet itself and does
 * not need it.
 */
#include "rewards/envelope_table/HBManger.h"

#include "config/GameTableExtension.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

std::optional<HBType> TypeNamed(std::string_view name) {
  if (name == "PassLevel_Hb") return HBType::PassLevel_Hb;
  if (name == "Timelimit_Hb") return HBType::Timelimit_Hb;
  return std::nullopt;
}

std::string Item(const std::vector<std::string>& pair, std::size_t index) {
  return index < pair.size() ? pair[index] : "";
}

HBData DataOf(const HbConfig& row) {
  // Filled by position with strings throughout, so a swapped pair would still compile; the order
  // must follow HBData.
  return {row.HbType,
          row.HbName,
          row.RwAd,
          row.IntAd,
          Item(row.Enter_Point, 0),
          Item(row.Enter_Point, 1),
          Item(row.Exit_Point, 0),
          Item(row.Exit_Point, 1),
          Item(row.GetAaward_Point, 0),
          Item(row.GetAaward_Point, 1)};
}

}  // namespace

void HBManger::Init() {
  LoadData();
  for (const auto& [type, data] : hbInfoDic) {
    Log("item.Key{}", data.HbType);
    Log("item.Value{}", data.hbName);
  }
}

const HbConfig* HBManger::GetConfig(int id) const { return Tables().Get<HbConfig>(id); }

void HBManger::LoadData() {
  for (const HbConfig& row : Tables().GetList<HbConfig>()) {
    const auto type = TypeNamed(row.HbType);
    // The first row of a type wins, and loading again changes nothing.
    if (type && !hbInfoDic.Contains(*type)) hbInfoDic.Set(*type, DataOf(row));
  }
}

}  // namespace simmer
