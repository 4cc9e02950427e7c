/*
 * Keeps a level for each staff role in one save: loading clamps it, reading gives a missing role
 * level 1, and an upgrade is written at once and then reported to analytics.
 */
#include "restaurant/staff/LaborerData.h"

#include <fmt/format.h>

#include <array>

#include "bridge/analytics/UmengDisMgr.h"
#include "engine/App.h"
#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "foundation/IDebug.h"
#include "restaurant/staff/LaborerInfo.h"

namespace simmer {
namespace {

constexpr std::string_view kSaveKey = "LaborerData_Localkey";
// In the order of RoleType, whose value is the index in UpdateData.
constexpr std::array kRoleNames{"Chef", "Waiter", "Cleaner", "Usher", "Cashier"};

using RoleLevels = OrderedMap<LaborerData::RoleType, LaborerData::Data>;

void Mend(RoleLevels& roles) {
  // Brings saved levels into 1 to 10, the rows that LaborerMgr looks up: 0 becomes 1 and 25
  // becomes 10.
  for (auto& [type, role] : roles) role.Lv = std::clamp(role.Lv, 1, LaborerInfo::kMaxLv);
}

struct StaffRecord {
  StaffRecord() {
    IDebug::Log("LaborerData.Init");
    LaborerData::LoadData();
  }
  RoleLevels levels;
};

RoleLevels& Roles() { return App::Current().Get<StaffRecord>().levels; }

}  // namespace

void LaborerData::Init() { Roles(); }

void LaborerData::LoadData() {
  const auto saved = Saves().Load<RoleLevels>(kSaveKey, Mend);
  Roles() = saved.value_or(RoleLevels{});
  if (!saved) SaveData();
}

void LaborerData::SaveData() { Saves().Save(kSaveKey, Roles()); }

LaborerData::Data LaborerData::GetData(RoleType type) { return Roles()[type]; }

void LaborerData::UpdateData(RoleType type, int lv) {
  // The level is stored as given; Mend runs only on loading.
  Roles()[type].Lv = lv;
  SaveData();
  const std::string_view role = kRoleNames.at(static_cast<size_t>(type));
  IDebug::Log(fmt::format("type{}LV{}", role, lv));
  UmengDisMgr::Instance().CountOnPeoples("level_staff", fmt::format("type:{},lv:{}", role, lv));
}

}  // namespace simmer
