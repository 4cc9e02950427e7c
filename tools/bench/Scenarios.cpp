#include "bench/Scenarios.h"

#include <thread>

#include "engine/gfx/Assets.h"
#include "level/entry/LevelEntry.h"
#include "people/customers/CharacterManager.h"
#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/GameControlMgr.h"
#include "restaurant/GameDate.h"
#include "restaurant/fixtures/FitmentControl.h"
#include "restaurant/fixtures/GameScenceManger.h"
#include "restaurant/seats/DeskControl.h"
#include "restaurant/staff/LaborerMgr.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

constexpr int kTables = 6;
constexpr int kTopChefLevel = 7;
constexpr int kCooks = 4, kCookPower = 5;
constexpr int kWaiters = 3, kWaiterPower = 2;
constexpr int kFoodDelivery = 100;

}  // namespace

DriverOptions RestaurantOptions() { return {.settings = {.variant = 1}}; }

void OpenRestaurant(Driver& driver) {
  driver.Launch();
  while (Sprites().Pages().WarmUpStep()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  driver.Run("until MainPanel\nwait 1.5");
}

void ExpandRestaurant() {
  for (int table = 2; table <= kTables; ++table) {
    FitmentControl::Instance().Using(FitymentType::Seat, table, 1);
    DeskControl::Instance().AddDesk(1);
  }
  GameScenceManger::Instance().LoadDeskAndChairs();
  LaborerMgr::Instance().UpdateInfo(LaborerData::RoleType::Chef, kTopChefLevel);
  WaiterManager::Instance().UpdataPower(kWaiters, kWaiterPower);
  WaiterManager::Instance().ShowWaiter();
  CookerManger::Instance().UpdataPower(kCooks, kCookPower);
  CookerManger::Instance().ShowCooker();
}

void ServeCrowd(Driver& driver, int seconds) {
  for (; seconds > 0; --seconds) {
    if (CharacterManager::Instance().IsCanEnterLinUp()) CharacterManager::Instance().GetCustomer();
    if (!GameDate::Instance().FoodIsMax()) GameDate::Instance().AddFood(kFoodDelivery);
    driver.Wait(1);
  }
}

void EnterLevel(Driver& driver, int level) {
  UIManager::Instance().HideAllPopUp();
  GameDate::Instance().Data().PlayingLevel = level;
  MainGameMgr::Instance().IsRunningGameScense.Set(true);
  LevelEntry::Instance().Enter(level);
  driver.Run("until_scene GameScene\nready");
}

void LeaveLevel(Driver& driver) {
  UIManager::Instance().HideAllPopUp();
  GameControlMgr::Instance().ExitGame();
  driver.Run("until_scene NullGame\nwait 3");
}

}  // namespace simmer
