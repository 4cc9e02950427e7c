#include "restaurant/taps/ListenCookTabelClick.h"

#include "restaurant/MainGameMgr.h"
#include "restaurant/staff/LaborerMgr.h"
#include "screens/guide/GuideMgr.h"

namespace simmer {
namespace {

/// Upgrades beyond this one hire nobody.
constexpr int kLastHiringLevel = 4;

LaborerInfo& Chef() { return LaborerMgr::Instance().GetInfo(LaborerData::RoleType::Chef); }

}  // namespace

SIMMER_COMPONENT(ListenCookTabelClick);

void ListenCookTabelClick::Update() {
  if (LaborerData::GetData(LaborerData::RoleType::Chef).Lv >= Index) SetActive(false);
}

void ListenCookTabelClick::ClickThis() {
  ListenScenseClickBase::ClickThis();
  if (!GuideMgr::Instance().IsComtetAllGuide() || !MainGameMgr::Instance().isOnlyShowMainPanel) return;
  if (Chef().Lv > kLastHiringLevel) return;
}

}  // namespace simmer
