/*
 * Hides a station's sign once the saved chef level reaches its Index, and until then opens the
 * chef's details on a tap.
 */
#include "restaurant/taps/ListenCookTabelClick.h"

#include "restaurant/MainGameMgr.h"
#include "restaurant/staff/LaborerData.h"
#include "screens/guide/GuideMgr.h"
#include "screens/manage/staff/StaffDetailsPanel.h"

namespace simmer {
namespace {

/// Upgrades beyond this one hire nobody.
constexpr int kLastHiringLevel = 4;

int ChefLevel() { return LaborerData::GetData(LaborerData::RoleType::Chef).Lv; }

}  // namespace

SIMMER_COMPONENT(ListenCookTabelClick);

void ListenCookTabelClick::Update() {
  // With Index 3 the sign shows at levels 1 and 2.
  if (ChefLevel() >= Index) SetActive(false);
}

void ListenCookTabelClick::ClickThis() {
  ListenScenseClickBase::ClickThis();
  if (!GuideMgr::Instance().IsComtetAllGuide() || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  // A chef at level 4 still gets the offer, one at level 5 does not.
  if (ChefLevel() <= kLastHiringLevel) StaffDetailsPanel::Open(LaborerData::RoleType::Chef);
}

}  // namespace simmer
