/*
 * Enlarges the running restaurant to a fixed size by calling its managers directly: tables first,
 * then the chef's level, then waiters and cooks.
 */
#include "drive/Expansion.h"

#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/staff/LaborerMgr.h"

namespace simmer {
namespace {

constexpr int kTables = 6;
constexpr int kTopChefLevel = 7;
constexpr int kCooks = 4, kCookPower = 5;
constexpr int kWaiters = 3, kWaiterPower = 2;

}  // namespace

void ExpandRestaurant() {
  // Starts at 2 and leaves table 1 as it is, so the loop adds five desks, one for each of the
  // tables 2 to 6.
  for (int table = 2; table <= kTables; ++table) {
    FitmentControl::Instance().Using(FitymentType::Seat, table, 1);
    DeskControl::Instance().AddDesk(1);
  }
  // Called once, after the loop, so that it covers all the desks added.
  GameScenceManger::Instance().LoadDeskAndChairs();
  LaborerMgr::Instance().UpdateInfo(LaborerData::RoleType::Chef, kTopChefLevel);
  // For waiters and cooks alike, the numbers are set before the call that shows them.
  WaiterManager::Instance().UpdataPower(kWaiters, kWaiterPower);
  WaiterManager::Instance().ShowWaiter();
  CookerManger::Instance().UpdataPower(kCooks, kCookPower);
  CookerManger::Instance().ShowCooker();
}

}  // namespace simmer
