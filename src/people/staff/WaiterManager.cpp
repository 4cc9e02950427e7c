/*
 * Keeps the number and speed of waiters in one saved record and applies it to the waiters in the
 * scene. UpdataPower just stores new values; they reach the waiters when ShowWaiter next reads the
 * record.
 */
#include "people/staff/WaiterManager.h"

#include "engine/AppServices.h"
#include "restaurant/staff/LaborerMgr.h"

namespace simmer {
namespace {

constexpr std::string_view kKey = "WaiterData_Key";

}  // namespace

SIMMER_COMPONENT(WaiterManager);

void WaiterManager::Init() {
  const LaborerInfo& level = LaborerMgr::Instance().GetInfo(LaborerData::RoleType::Waiter);
  waterData = Saves().LoadOr(kKey, WaterData{level.Numbers, level.NowPower});
  if (!Saves().Has(kKey)) SaveData();
}

void WaiterManager::ShowWaiter() {
  Init();
  for (WaiterControl* waiter : waiterControl) {
    // Indices start at 1, so with num 2 the waiters 1 and 2 work and waiter 3 is passed over.
    if (waiter->waiterIndex > waterData.num) continue;
    waiter->SetActive(true);
    waiter->moveSpeed = waterData.moveSpeed;
  }
}

void WaiterManager::UpdataPower(int num, float moveSpeed) {
  waterData = {num, moveSpeed};
  SaveData();
}

void WaiterManager::SaveData() const { Saves().Save(kKey, waterData); }

}  // namespace simmer
