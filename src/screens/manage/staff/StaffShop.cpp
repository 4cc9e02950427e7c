/*
 * Carries out a staff upgrade and looks up the portraits of roles. Upgrade pays, puts the next
 * level's numbers to work, raises the stored level, and then reports the purchase to the plan
 * tasks and the quests.
 */
#include "screens/manage/staff/StaffShop.h"

#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"
#include "people/staff/CookerManger.h"
#include "people/staff/WaiterManager.h"
#include "restaurant/GameDate.h"
#include "restaurant/staff/LaborerMgr.h"
#include "rewards/plan/SevenWithdrawDataMgr.h"
#include "screens/manage/Spending.h"

namespace simmer {
namespace {

void ApplyNextLevel(const LaborerInfo& info) {
  using enum LaborerData::RoleType;
  switch (info.type) {
    case Chef:
      CookerManger::Instance().UpdataPower(info.NextNums, info.NextPower);
      return CookerManger::Instance().ShowCooker();
    case Waiter:
      WaiterManager::Instance().UpdataPower(info.NextNums, info.NextPower);
      return WaiterManager::Instance().ShowWaiter();
    case Usher: return GameDate::Instance().ReduceComeTime(info.NextPower);
    case Cashier: return GameDate::Instance().AddEarnMax(info.NextPower);
    case Cleaner: return;
  }
}

}  // namespace

const Sprite* StaffShop::PictureOf(LaborerInfo& info) {
  // The sprite found is kept in the record; a failed search leaves null and is repeated on the
  // next call.
  if (!info.Sprite) info.Sprite = Sprites().Find("ManagePanel/Staff/" + info.SpriteID);
  return info.Sprite;
}

void StaffShop::Upgrade(const LaborerInfo& info) {
  if (info.IsGetMaxLv()) return;
  GameDate::Instance().UseCoins(info.NextLvNeedCoins);
  // Must come before UpdateInfo: info may be the manager's own record, and its Next values have to
  // describe the level being bought.
  ApplyNextLevel(info);
  LaborerMgr::Instance().UpdateInfo(info.type, info.Lv + 1);
  SevenWithdrawDataMgr::Instance().AddTaskData(kPlanUpgradeStaff, 1);
  CountForQuest(Purchase::StaffLevel);
}

}  // namespace simmer
